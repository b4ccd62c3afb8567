#pragma once
// The receiving side of the hand-over (hand_over_protocol.h): the first
// instance's local socket, the connections it keeps open and the steps of
// each hand-over with their time limits.
//
// Only a few connections wait open for their record at once. A sender
// writes its record right after connecting, so one whose whole record came
// while it waited in the socket's queue is taken however many are open; one
// without it, while they are full, is ended at once (a sender ended before
// its record was read tries again), and those open then are dropped once
// they have had the idle bound. Peers that send nothing, however many, keep
// no sender's record from being read.
//
// A complete, well-formed record is acknowledged while the record queue has
// room, counting the records whose senders have not answered yet; when the
// queue is full of records taken, it is refused; when it is full because
// senders have not answered, or while records are held (the program is
// closing), it waits unanswered. Room goes first to the record whose process
// claims the least of it (its records that wait or await their answers),
// then to the earliest: however many connections one process holds back,
// another's sender is next. While others wait, a sender that has not
// answered is dropped once it has had the idle bound. No more records wait
// than the queue holds: beyond that, the earliest of the process that
// claims the most is let go unanswered (a sender tries again), never
// refused, so that the record that came last has the next room made, within
// about the idle bound, however many peers in however many processes came
// before it. A server that closed on an error (no descriptor left to accept
// with) listens again.

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <functional>
#include <unordered_map>
#include <vector>

class QLocalServer;
class QLocalSocket;
class QTimer;

namespace halvo::ui {

class HandOverReceiver : public QObject {
    Q_OBJECT
public:
    // Connections open at once at most; more wait in the socket's queue.
    static constexpr std::size_t kMaxOpenConnections = 64;

    struct RecordQueue {
        std::size_t capacity;
        std::function<std::size_t()> size;
        // Takes a record whose sender answered its acknowledgement.
        std::function<void(const QByteArray&)> take;
    };

    HandOverReceiver(QString serverName, RecordQueue queue, QObject* parent = nullptr);
    ~HandOverReceiver() override;

    // False when the socket cannot be made now (it is tried again later).
    bool listen();

    // While records are held, complete records wait unanswered, and records
    // acknowledged earlier are taken only if their answer is already here.
    void holdRecords();
    void takeRecords();
    // The queue has room again.
    void roomMade();
    // Complete records that wait unanswered for room or for the close to end.
    std::size_t recordsWaiting() const { return count(Step::WaitingForRoom); }

private:
    enum class Step { Receiving, WaitingForRoom, AwaitingAnswer };
    struct Connection {
        QLocalSocket* socket;
        qint64 process;  // the peer's process id, 0 when unknown
        Step step;
        QByteArray record;
        QElapsedTimer stepStarted;
        QTimer* stepLimit;
    };

    bool startListening();
    void keepListening();
    void takeWaitingConnections();
    // Ends a connection taken while the open ones are full, before its record came.
    void turnAway(QLocalSocket* socket);
    // Whether the connection's unfinished step keeps others waiting; such a
    // peer is dropped once it has had the idle bound.
    bool keepsOthersWaiting(const Connection& connection) const;
    void scheduleIdleWatch();
    void onIdleWatch();
    Connection* find(QLocalSocket* socket);
    void enterStep(Connection& connection, Step step);
    void onReadyRead(QLocalSocket* socket);
    void receiveRecord(Connection& connection);
    // Per process, its records that wait for room or await their answers.
    std::unordered_map<qint64, std::size_t> claimsByProcess() const;
    // Next: the waiting record that room goes to next, of the process that
    // claims the least room the earliest. LetGo: the one let go when too
    // many wait, of the process that claims the most the earliest. Null
    // when none waits.
    enum class Order { Next, LetGo };
    QLocalSocket* waiting(Order order) const;
    void admitWaiting();
    bool hasRoom() const;
    void acknowledge(Connection& connection);
    void refuse(QLocalSocket* socket);
    void takeAnswer(QLocalSocket* socket, char answer);
    void giveUpAnswer(QLocalSocket* socket);
    void onDisconnected(QLocalSocket* socket);
    // Ends a peer whose step is over its time.
    void drop(QLocalSocket* socket);
    void close(QLocalSocket* socket);
    std::size_t count(Step step) const;

    QString m_serverName;
    RecordQueue m_queue;
    QLocalServer* m_server = nullptr;
    QTimer* m_listenWatch = nullptr;
    QTimer* m_idleWatch = nullptr;
    std::vector<Connection> m_connections;  // in order of arrival
    bool m_holding = false;
    QElapsedTimer m_sinceTurnedAway;  // since a connection was last turned away
};

}  // namespace halvo::ui
