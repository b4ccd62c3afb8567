#include "app/ui/frame/hand_over_receiver.h"

#include <sys/ioctl.h>
#include <sys/socket.h>

#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>
#include <algorithm>

#include "app/core/copy_data_parameters.h"
#include "app/ui/frame/hand_over_protocol.h"

namespace halvo::ui {
namespace {

// How often the server looks whether it is still listening.
constexpr int kListenWatchMs = 1000;

// Writes one byte past Qt's buffer; false when it does not reach the peer's side.
bool writeByte(QLocalSocket& socket, char byte)
{
    return ::send(static_cast<int>(socket.socketDescriptor()), &byte, 1, MSG_NOSIGNAL | MSG_DONTWAIT) == 1;
}

// The process at the other end of the connection, 0 when the system does not say.
qint64 peerProcess(const QLocalSocket& socket)
{
    ucred peer{};
    socklen_t size = sizeof peer;
    if (::getsockopt(static_cast<int>(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0)
        return 0;
    return peer.pid;
}

// Whether the peer's whole record has come: in Qt's buffer or still in the socket.
bool recordCame(QLocalSocket& socket)
{
    int unread = 0;
    if (::ioctl(static_cast<int>(socket.socketDescriptor()), FIONREAD, &unread) != 0)
        unread = 0;
    return socket.bytesAvailable() + unread >= core::CopyDataParameters::size();
}

}  // namespace

HandOverReceiver::HandOverReceiver(QString serverName, RecordQueue queue, QObject* parent)
    : QObject(parent), m_serverName(std::move(serverName)), m_queue(std::move(queue))
{
    m_idleWatch = new QTimer(this);
    m_idleWatch->setSingleShot(true);
    // Armed for the moment a peer's time is up, which it should not miss by much.
    m_idleWatch->setTimerType(Qt::PreciseTimer);
    connect(m_idleWatch, &QTimer::timeout, this, &HandOverReceiver::onIdleWatch);
    m_listenWatch = new QTimer(this);
    m_listenWatch->setInterval(kListenWatchMs);
    connect(m_listenWatch, &QTimer::timeout, this, &HandOverReceiver::keepListening);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &HandOverReceiver::takeWaitingConnections);
}

HandOverReceiver::~HandOverReceiver()
{
    // The connections go with the server, while the members they use still live.
    for (const Connection& connection : m_connections)
        disconnect(connection.socket, nullptr, this, nullptr);
    delete m_server;
}

bool HandOverReceiver::listen()
{
    m_listenWatch->start();
    return startListening();
}

bool HandOverReceiver::startListening()
{
    m_server->close();
    // A socket file left by a crashed instance would refuse the name.
    QLocalServer::removeServer(m_serverName);
    return m_server->listen(m_serverName);
}

void HandOverReceiver::keepListening()
{
    // A server that could not accept a connection (no descriptor left) has
    // closed itself without a signal.
    if (m_server->socketDescriptor() < 0)
        startListening();
}

std::size_t HandOverReceiver::count(Step step) const
{
    return static_cast<std::size_t>(std::count_if(m_connections.begin(), m_connections.end(),
                                                  [step](const Connection& c) { return c.step == step; }));
}

HandOverReceiver::Connection* HandOverReceiver::find(QLocalSocket* socket)
{
    const auto found = std::find_if(m_connections.begin(), m_connections.end(),
                                    [socket](const Connection& c) { return c.socket == socket; });
    return found == m_connections.end() ? nullptr : &*found;
}

void HandOverReceiver::takeWaitingConnections()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        if (count(Step::Receiving) >= kMaxOpenConnections && !recordCame(*socket)) {
            turnAway(socket);
            continue;
        }
        auto* limit = new QTimer(socket);
        limit->setSingleShot(true);
        connect(limit, &QTimer::timeout, this, [this, socket] { drop(socket); });
        m_connections.push_back({socket, peerProcess(*socket), Step::Receiving, {}, {}, limit});
        enterStep(m_connections.back(), Step::Receiving);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket] { onDisconnected(socket); });
        // A record that came while it waited in the queue is read now (the
        // read announces it), and a peer that left is let go.
        if (recordCame(*socket))
            socket->waitForReadyRead(0);
        if (find(socket) && socket->state() == QLocalSocket::UnconnectedState)
            onDisconnected(socket);
    }
    scheduleIdleWatch();
}

void HandOverReceiver::turnAway(QLocalSocket* socket)
{
    m_sinceTurnedAway.start();
    socket->abort();
    socket->deleteLater();
}

bool HandOverReceiver::keepsOthersWaiting(const Connection& connection) const
{
    switch (connection.step) {
    case Step::Receiving:
        // The open connections are full and one was turned away since this one was taken.
        return count(Step::Receiving) >= kMaxOpenConnections && m_sinceTurnedAway.isValid()
            && m_sinceTurnedAway.elapsed() <= connection.stepStarted.elapsed();
    case Step::AwaitingAnswer:
        // Records wait for the room that one whose answer has not come holds.
        return !m_holding && count(Step::WaitingForRoom) > 0;
    case Step::WaitingForRoom:
        return false;  // it waits for the others
    }
    return false;
}

void HandOverReceiver::scheduleIdleWatch()
{
    // Armed for the moment the first peer that keeps others waiting has had
    // its time; a watch that fires before that arms itself again.
    qint64 firstDueMs = -1;
    for (const Connection& connection : m_connections) {
        if (!keepsOthersWaiting(connection))
            continue;
        const qint64 dueMs = std::max<qint64>(0, handover::kIdleLimitMs - connection.stepStarted.elapsed());
        firstDueMs = firstDueMs < 0 ? dueMs : std::min(firstDueMs, dueMs);
    }
    if (firstDueMs >= 0 && (!m_idleWatch->isActive() || m_idleWatch->remainingTime() > firstDueMs))
        m_idleWatch->start(static_cast<int>(firstDueMs));
}

void HandOverReceiver::onIdleWatch()
{
    std::vector<QLocalSocket*> stalled;
    for (const Connection& connection : m_connections) {
        if (keepsOthersWaiting(connection) && connection.stepStarted.elapsed() >= handover::kIdleLimitMs)
            stalled.push_back(connection.socket);
    }
    for (QLocalSocket* socket : stalled)
        drop(socket);
    takeWaitingConnections();
    admitWaiting();
}

void HandOverReceiver::enterStep(Connection& connection, Step step)
{
    connection.step = step;
    connection.stepStarted.start();
    connection.stepLimit->start(handover::kStepTimeoutMs);
}

void HandOverReceiver::onReadyRead(QLocalSocket* socket)
{
    Connection* connection = find(socket);
    if (!connection)
        return;
    switch (connection->step) {
    case Step::Receiving:
        receiveRecord(*connection);
        break;
    case Step::WaitingForRoom:
        // One record per connection: more bytes before its answer make it malformed.
        refuse(socket);
        break;
    case Step::AwaitingAnswer: {
        char answer = 0;
        if (socket->read(&answer, 1) == 1)
            takeAnswer(socket, answer);
        break;
    }
    }
}

void HandOverReceiver::receiveRecord(Connection& connection)
{
    connection.record += connection.socket->readAll();
    if (connection.record.size() < core::CopyDataParameters::size())
        return;
    // Complete, the connection no longer counts as open.
    QMetaObject::invokeMethod(this, &HandOverReceiver::takeWaitingConnections, Qt::QueuedConnection);
    if (!core::CopyDataParameters::parse(connection.record)) {
        refuse(connection.socket);
        return;
    }
    enterStep(connection, Step::WaitingForRoom);
    admitWaiting();
}

bool HandOverReceiver::hasRoom() const { return m_queue.size() + count(Step::AwaitingAnswer) < m_queue.capacity; }

std::unordered_map<qint64, std::size_t> HandOverReceiver::claimsByProcess() const
{
    std::unordered_map<qint64, std::size_t> claims;
    for (const Connection& connection : m_connections)
        if (connection.step == Step::WaitingForRoom || connection.step == Step::AwaitingAnswer)
            ++claims[connection.process];
    return claims;
}

QLocalSocket* HandOverReceiver::waiting(Order order) const
{
    const std::unordered_map<qint64, std::size_t> claims = claimsByProcess();
    // Of equal claims the earliest goes first, either way: to room with the
    // least claim, let go with the most.
    const auto before = [&](const Connection& connection, const Connection& other) {
        const std::size_t claim = claims.at(connection.process);
        const std::size_t otherClaim = claims.at(other.process);
        return order == Order::Next ? claim < otherClaim : claim > otherClaim;
    };
    const Connection* chosen = nullptr;
    for (const Connection& connection : m_connections)
        if (connection.step == Step::WaitingForRoom && (!chosen || before(connection, *chosen)))
            chosen = &connection;
    return chosen ? chosen->socket : nullptr;
}

void HandOverReceiver::admitWaiting()
{
    // Room goes first to the process that claims the least of it, so that
    // the many records of one that holds its answers back cannot keep
    // another's sender out. No more wait than the queue holds: the earliest
    // of the process that claims the most is let go unanswered, so that the
    // record that came last has the next room whoever came before it.
    while (count(Step::WaitingForRoom) > m_queue.capacity)
        close(waiting(Order::LetGo));
    if (!m_holding) {
        while (QLocalSocket* socket = waiting(Order::Next)) {
            if (hasRoom())
                acknowledge(*find(socket));
            else if (count(Step::AwaitingAnswer) == 0)
                refuse(socket);  // full of records taken: no room soon
            else
                break;
        }
    }
    scheduleIdleWatch();
}

void HandOverReceiver::acknowledge(Connection& connection)
{
    if (!writeByte(*connection.socket, handover::kAcknowledgement)) {
        close(connection.socket);
        return;
    }
    enterStep(connection, Step::AwaitingAnswer);
}

void HandOverReceiver::refuse(QLocalSocket* socket)
{
    writeByte(*socket, handover::kRefusal);
    close(socket);
}

void HandOverReceiver::takeAnswer(QLocalSocket* socket, char answer)
{
    const Connection* connection = find(socket);
    // Queued only once the sender can learn so: a sender that has gone or
    // given up fails the confirmation, and its record changes nothing.
    if (connection && connection->step == Step::AwaitingAnswer && answer == handover::kHandedOver
        && writeByte(*socket, handover::kQueued))
        m_queue.take(connection->record);
    close(socket);
}

void HandOverReceiver::giveUpAnswer(QLocalSocket* socket)
{
    // Shut for reading first: from then on the sender's answer fails on its
    // side, so it is either here already or the sender learns that nothing
    // was handed over.
    const int descriptor = static_cast<int>(socket->socketDescriptor());
    ::shutdown(descriptor, SHUT_RD);
    char answer = 0;
    if (socket->read(&answer, 1) == 1 || ::recv(descriptor, &answer, 1, MSG_DONTWAIT) == 1)
        takeAnswer(socket, answer);
    else
        close(socket);
}

void HandOverReceiver::onDisconnected(QLocalSocket* socket)
{
    const Connection* connection = find(socket);
    if (!connection)
        return;
    // The sender's answer may have come right before it closed.
    char answer = 0;
    if (connection->step == Step::AwaitingAnswer && socket->read(&answer, 1) == 1)
        takeAnswer(socket, answer);
    else
        close(socket);
}

void HandOverReceiver::drop(QLocalSocket* socket)
{
    // A record acknowledged is given up (its answer may be here just now); anything else is closed.
    const Connection* connection = find(socket);
    if (connection && connection->step == Step::AwaitingAnswer)
        giveUpAnswer(socket);
    else if (connection)
        close(socket);
}

void HandOverReceiver::close(QLocalSocket* socket)
{
    std::erase_if(m_connections, [socket](const Connection& c) { return c.socket == socket; });
    disconnect(socket, nullptr, this, nullptr);
    socket->abort();
    socket->deleteLater();
    // Room for a connection that waits in the socket's queue, or for a record.
    QMetaObject::invokeMethod(
        this,
        [this] {
            takeWaitingConnections();
            admitWaiting();
        },
        Qt::QueuedConnection);
}

void HandOverReceiver::holdRecords()
{
    m_holding = true;
    std::vector<QLocalSocket*> awaiting;
    for (const Connection& connection : m_connections)
        if (connection.step == Step::AwaitingAnswer)
            awaiting.push_back(connection.socket);
    for (QLocalSocket* socket : awaiting)
        giveUpAnswer(socket);
}

void HandOverReceiver::takeRecords()
{
    m_holding = false;
    admitWaiting();
}

void HandOverReceiver::roomMade() { admitWaiting(); }

}  // namespace halvo::ui
