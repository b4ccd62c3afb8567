#pragma once
// One running program per user: the first instance holds a lock file in the
// user's runtime folder for its whole life and, once its window is up,
// listens on a local socket beside it. A later instance finds the lock, sends
// its hand-over record to that socket and waits for the one-byte answer: the
// first instance acknowledges a well-formed record as soon as it has arrived
// and queues it, or refuses it. Queued records are handled one at a time,
// after the socket's own handler has returned and while no modal window is
// open, so that a burst of requests never stacks message boxes.

#include <QByteArray>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <deque>
#include <functional>
#include <memory>

class QLocalServer;
class QLocalSocket;
class QTimer;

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

    // Records waiting to be handled at most; one more is refused.
    static constexpr std::size_t kMaxQueuedRecords = 64;

    // Listens for records; each well-formed block received is acknowledged,
    // queued and later given to `handler`. False when the socket cannot be made.
    bool listen(std::function<void(const QByteArray&)> handler);

    enum class SendResult { Acknowledged, Refused, NotListening, NoAcknowledgement };
    // Sends a record to the first instance and waits for its acknowledgement.
    SendResult send(const QByteArray& record, int timeoutMs = kSendTimeoutMs) const;

private:
    void onNewConnection();
    void onReadyRead(QLocalSocket* socket);
    void handleNextRecord();

    QString m_folder;
    QLockFile m_lock;
    QLocalServer* m_server = nullptr;
    std::function<void(const QByteArray&)> m_handler;
    std::deque<QByteArray> m_queue;
    QTimer* m_handleTimer = nullptr;
    bool m_handling = false;
};

}  // namespace halvo::ui
