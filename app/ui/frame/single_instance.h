#pragma once
// One running program per user: the first instance holds a lock file in the
// user's runtime folder for its whole life and, once its window is up,
// listens on a local socket beside it. A later instance finds the lock, sends
// its hand-over record to that socket and waits for the one-byte
// acknowledgement the first instance sends after handling it.

#include <QByteArray>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class QLocalServer;
class QLocalSocket;

namespace halvo::ui {

class SingleInstance : public QObject {
    Q_OBJECT
public:
    static constexpr int kSendTimeoutMs = 5000;

    // The lock and the socket are made in `runtimeFolder`.
    explicit SingleInstance(const QString& runtimeFolder, QObject* parent = nullptr);
    ~SingleInstance() override;

    static QString instanceId();
    QString lockFilePath() const;
    QString serverName() const;

    enum class LockResult {
        First,        // this process holds the lock (a stale one was taken over)
        AnotherRuns,  // a live process holds it
        Unavailable,  // the lock file cannot be used at all
    };
    LockResult tryLock();

    // Listens for records; each block received is given to `handler` before
    // the acknowledgement goes back. False when the socket cannot be made.
    bool listen(std::function<void(const QByteArray&)> handler);

    enum class SendResult { Acknowledged, NotListening, NoAcknowledgement };
    // Sends a record to the first instance and waits for its acknowledgement.
    SendResult send(const QByteArray& record, int timeoutMs = kSendTimeoutMs) const;

private:
    void onNewConnection();
    void onReadyRead(QLocalSocket* socket);

    QString m_folder;
    QLockFile m_lock;
    QLocalServer* m_server = nullptr;
    std::function<void(const QByteArray&)> m_handler;
};

}  // namespace halvo::ui
