#pragma once
// One running program per user: the first instance holds a lock file in the
// user's runtime folder for its whole life and, once its window is up,
// listens on a local socket beside it. A later instance finds the lock, waits
// for the first to listen, sends its hand-over record to that socket and
// waits for the one-byte answer: the first instance acknowledges a
// well-formed record for which its queue has room, or refuses it. The later
// instance answers an acknowledgement with a byte of its own, and only a
// record whose sender did so is queued: a sender that gave up before it got
// the acknowledgement, or whose byte no longer reaches the first instance,
// leaves nothing behind: a record its sender reported as not handed over is
// never handled. A sender whose connection is lost before the answer tries
// again, or takes the lock once the first instance is gone. Queued records are handled one at a time, after the socket's own
// handler has returned and while no modal window is open, so that a burst of
// requests never stacks message boxes.
//
// The first instance keeps only a few connections open at once: the others
// wait in the socket's queue, and, while some wait, an open connection that
// has sent nothing for a few seconds (far longer than a sender on a busy
// machine needs to write its record) is closed to make room. A server that
// closed on an error (no descriptor left to accept with) listens again.

#include <QByteArray>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <deque>
#include <functional>
#include <vector>

class QLocalServer;
class QLocalSocket;
class QTimer;

namespace halvo::ui {

class SingleInstance : public QObject {
    Q_OBJECT
public:
    // How long a later instance waits for the first to listen and to answer.
    static constexpr int kSendTimeoutMs = 20000;

    // The lock and the socket are made in `runtimeFolder`.
    explicit SingleInstance(const QString& runtimeFolder, QObject* parent = nullptr);
    ~SingleInstance() override;

    static QString instanceId();
    QString lockFilePath() const;
    // The socket in the runtime folder, named through this process's open
    // descriptor of the folder: the name fits a socket address (108 bytes)
    // however long the folder's path is.
    QString serverName() const;

    enum class LockResult {
        First,        // this process holds the lock (a stale one was taken over)
        AnotherRuns,  // a live process holds it
        Unavailable,  // the lock file cannot be used at all
    };
    LockResult tryLock();

    // Records waiting to be handled at most; one more is refused.
    static constexpr std::size_t kMaxQueuedRecords = 64;
    // Connections open at once at most; more wait in the socket's queue.
    static constexpr std::size_t kMaxOpenConnections = 64;

    // Listens for records; each well-formed block received is acknowledged
    // and, once its sender has answered the acknowledgement, queued and later
    // given to `handler`. False when the socket cannot be made now (it is
    // tried again later).
    bool listen(std::function<void(const QByteArray&)> handler);

    enum class SendResult {
        Acknowledged,
        Refused,
        NotListening,       // the first instance did not listen before the deadline
        // Not handed over: no acknowledgement before the deadline, or this
        // process's answer to it no longer reached the first instance.
        NoAcknowledgement,
        LockTaken,          // the first instance ended meanwhile: this process now holds the lock
    };
    // Sends a record to the first instance, waits for its acknowledgement and
    // answers it; while the lock's holder lives but does not listen yet, or
    // lost the connection before answering, tries again until the deadline.
    SendResult send(const QByteArray& record, int timeoutMs = kSendTimeoutMs);

private:
    struct OpenConnection {
        QLocalSocket* socket;
        QElapsedTimer opened;
    };
    // A record acknowledged to its sender, waiting for the sender's answer.
    struct AcknowledgedRecord {
        QLocalSocket* socket;
        QByteArray record;
    };
    enum class Attempt { Done, Retry };

    bool startListening();
    void keepListening();
    void takeWaitingConnections();
    void closeIdleConnections();
    void closeConnection(QLocalSocket* socket);
    void forgetConnection(QLocalSocket* socket);
    void onReadyRead(QLocalSocket* socket);
    void receiveRecord(QLocalSocket* socket);
    void receiveSendersAnswer(QLocalSocket* socket);
    void takeSendersAnswer(QLocalSocket* socket, char answer);
    void onDisconnected(QLocalSocket* socket);
    void onReceiveTimeout(QLocalSocket* socket);
    AcknowledgedRecord* acknowledgedRecordOf(QLocalSocket* socket);
    void handleNextRecord();
    Attempt sendOnce(const QByteArray& record, const QDeadlineTimer& deadline, SendResult& result);

    QString m_folder;
    int m_folderDescriptor = -1;
    QLockFile m_lock;
    QLocalServer* m_server = nullptr;
    std::vector<OpenConnection> m_connections;  // oldest first
    std::vector<AcknowledgedRecord> m_acknowledged;
    QTimer* m_listenWatch = nullptr;
    QTimer* m_idleWatch = nullptr;
    std::function<void(const QByteArray&)> m_handler;
    std::deque<QByteArray> m_queue;
    QTimer* m_handleTimer = nullptr;
    bool m_handling = false;
};

}  // namespace halvo::ui
