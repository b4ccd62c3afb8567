#pragma once
// The receiving side of the hand-over (hand_over_protocol.h): the first
// instance's local socket, the connections it keeps open and the steps of
// each hand-over with their time limits.
//
// Only a few connections are open at once; the others wait in the socket's
// queue. A complete, well-formed record is acknowledged while the record
// queue has room, counting the records whose senders have not answered yet;
// when the queue is full of records taken, it is refused; when it is full
// because senders have not answered, or while records are held (the program
// is closing), it waits unanswered, in order of arrival. While others wait,
// a peer that has not finished its step (its record, its answer) within the
// idle bound is dropped to make room. A server that closed on an error (no
// descriptor left to accept with) listens again.

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <deque>
#include <functional>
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
        Step step;
        QByteArray record;
        QElapsedTimer stepStarted;
        QTimer* stepLimit;
    };

    bool startListening();
    void keepListening();
    void takeWaitingConnections();
    void scheduleIdleWatch();
    void onIdleWatch();
    Connection* find(QLocalSocket* socket);
    void enterStep(Connection& connection, Step step);
    void onReadyRead(QLocalSocket* socket);
    void receiveRecord(Connection& connection);
    void offer(QLocalSocket* socket);
    void admitWaiting();
    bool hasRoom() const;
    void acknowledge(Connection& connection);
    void refuse(QLocalSocket* socket);
    void takeAnswer(QLocalSocket* socket, char answer);
    void giveUpAnswer(QLocalSocket* socket);
    void onDisconnected(QLocalSocket* socket);
    void onStepTimeout(QLocalSocket* socket);
    void close(QLocalSocket* socket);
    std::size_t count(Step step) const;

    QString m_serverName;
    RecordQueue m_queue;
    QLocalServer* m_server = nullptr;
    QTimer* m_listenWatch = nullptr;
    QTimer* m_idleWatch = nullptr;
    std::vector<Connection> m_connections;  // in order of arrival
    bool m_holding = false;
};

}  // namespace halvo::ui
