#include "app/ui/frame/single_instance.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <QTimer>
#include <QVariant>
#include <algorithm>

#include "app/core/copy_data_parameters.h"

namespace halvo::ui {
namespace {

// The first instance's answer to a record.
constexpr char kAcknowledgement = '\x06';
constexpr char kRefusal = '\x15';
// The sender's answer to the acknowledgement: the record is handed over.
constexpr char kHandedOver = '\x06';
// How often queued records look again whether the modal window has closed.
constexpr int kModalWaitMs = 200;
// A peer that keeps a connection open without completing a record, or
// without answering the acknowledgement, is dropped.
constexpr int kReceiveTimeoutMs = 10000;
// While connections wait, an open one that has sent nothing for this long
// makes room for them. A sender writes its record right after connecting, so
// only a peer that is really silent stays quiet this long, however busy the
// machine; a flood of such peers still cannot hold the server for long.
constexpr int kIdleLimitMs = 2000;
// How often the server looks whether it is still listening.
constexpr int kListenWatchMs = 1000;
// How often a later instance tries again to reach a first one that does not listen yet.
constexpr int kConnectRetryMs = 50;
const char* const kBufferProperty = "halvoRecord";
constexpr qint64 kUnreadableLockAgeMs = 5000;
const QString kSocketName = QStringLiteral("Halvo-Gui.socket");

int remainingMs(const QDeadlineTimer& deadline) { return static_cast<int>(deadline.remainingTime()); }

// Bytes that arrived on the socket and are not read yet.
int unreadBytes(const QLocalSocket& socket)
{
    int bytes = 0;
    if (::ioctl(static_cast<int>(socket.socketDescriptor()), FIONREAD, &bytes) != 0)
        return 0;
    return bytes;
}

bool hasReceivedNothing(const QLocalSocket& socket)
{
    return !socket.property(kBufferProperty).isValid() && socket.bytesAvailable() == 0 && unreadBytes(socket) == 0;
}

}  // namespace

SingleInstance::SingleInstance(const QString& runtimeFolder, QObject* parent)
    : QObject(parent),
      m_folder(runtimeFolder),
      m_folderDescriptor(::open(QFile::encodeName(runtimeFolder).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC)),
      m_lock(lockFilePath())
{
    // Only a lock whose process is gone counts as stale, however old it is.
    m_lock.setStaleLockTime(0);
}

SingleInstance::~SingleInstance()
{
    // The connections go with the server, while the members they use still live.
    delete m_server;
    if (m_folderDescriptor >= 0)
        ::close(m_folderDescriptor);
}

QString SingleInstance::instanceId() { return QStringLiteral("Halvo-Gui-Application-{98814639-0A11-40CD-9993-39A04EE96FFB}"); }

QString SingleInstance::lockFilePath() const { return m_folder + u'/' + instanceId() + QStringLiteral(".lock"); }

QString SingleInstance::serverName() const
{
    if (m_folderDescriptor < 0)
        return m_folder + u'/' + kSocketName;
    return QStringLiteral("/proc/self/fd/%1/").arg(m_folderDescriptor) + kSocketName;
}

SingleInstance::LockResult SingleInstance::tryLock()
{
    if (m_lock.tryLock(0))
        return LockResult::First;
    if (m_lock.error() != QLockFile::LockFailedError)
        return LockResult::Unavailable;
    // A process that died between making the lock file and writing its id into
    // it leaves a lock nobody can check: after a while it counts as stale.
    qint64 pid = 0;
    QString host;
    QString application;
    const QFileInfo lock(lockFilePath());
    if (!m_lock.getLockInfo(&pid, &host, &application)
        && lock.lastModified().msecsTo(QDateTime::currentDateTime()) > kUnreadableLockAgeMs) {
        m_lock.removeStaleLockFile();
        if (m_lock.tryLock(0))
            return LockResult::First;
    }
    return LockResult::AnotherRuns;
}

bool SingleInstance::listen(std::function<void(const QByteArray&)> handler)
{
    m_handler = std::move(handler);
    if (!m_server) {
        m_handleTimer = new QTimer(this);
        m_handleTimer->setSingleShot(true);
        connect(m_handleTimer, &QTimer::timeout, this, &SingleInstance::handleNextRecord);
        m_idleWatch = new QTimer(this);
        m_idleWatch->setSingleShot(true);
        m_idleWatch->setInterval(kIdleLimitMs);
        // Not early, or the connections it is for would not be idle long enough yet.
        m_idleWatch->setTimerType(Qt::PreciseTimer);
        connect(m_idleWatch, &QTimer::timeout, this, &SingleInstance::takeWaitingConnections);
        m_listenWatch = new QTimer(this);
        m_listenWatch->setInterval(kListenWatchMs);
        connect(m_listenWatch, &QTimer::timeout, this, &SingleInstance::keepListening);
        m_listenWatch->start();
        m_server = new QLocalServer(this);
        m_server->setSocketOptions(QLocalServer::UserAccessOption);
        connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::takeWaitingConnections);
    }
    return startListening();
}

bool SingleInstance::startListening()
{
    m_server->close();
    // A socket file left by a crashed instance would refuse the name.
    QLocalServer::removeServer(serverName());
    return m_server->listen(serverName());
}

void SingleInstance::keepListening()
{
    // A server that could not accept a connection (no descriptor left) has
    // closed itself without a signal.
    if (m_server->socketDescriptor() < 0)
        startListening();
}

void SingleInstance::takeWaitingConnections()
{
    if (m_connections.size() >= kMaxOpenConnections && m_server->hasPendingConnections())
        closeIdleConnections();
    while (m_connections.size() < kMaxOpenConnections) {
        QLocalSocket* socket = m_server->nextPendingConnection();
        if (!socket)
            break;
        m_connections.push_back({socket, QElapsedTimer()});
        m_connections.back().opened.start();
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket] { onDisconnected(socket); });
        QTimer::singleShot(kReceiveTimeoutMs, socket, [this, socket] { onReceiveTimeout(socket); });
        // What came, or that the peer left, while it waited in the queue.
        if (socket->bytesAvailable() > 0)
            onReadyRead(socket);
        if (socket->state() == QLocalSocket::UnconnectedState)
            onDisconnected(socket);
    }
    if (m_server->hasPendingConnections() && !m_idleWatch->isActive())
        m_idleWatch->start();
}

void SingleInstance::closeIdleConnections()
{
    std::vector<QLocalSocket*> idle;
    for (const OpenConnection& connection : m_connections) {
        if (connection.opened.hasExpired(kIdleLimitMs) && hasReceivedNothing(*connection.socket))
            idle.push_back(connection.socket);
    }
    for (QLocalSocket* socket : idle)
        closeConnection(socket);
}

void SingleInstance::closeConnection(QLocalSocket* socket)
{
    forgetConnection(socket);
    // A record whose sender has not answered its acknowledgement goes with the connection.
    std::erase_if(m_acknowledged, [socket](const AcknowledgedRecord& waiting) { return waiting.socket == socket; });
    disconnect(socket, nullptr, this, nullptr);
    socket->abort();
    socket->deleteLater();
}

void SingleInstance::forgetConnection(QLocalSocket* socket)
{
    std::erase_if(m_connections, [socket](const OpenConnection& connection) { return connection.socket == socket; });
    // Room for a connection that waits in the queue.
    QMetaObject::invokeMethod(this, &SingleInstance::takeWaitingConnections, Qt::QueuedConnection);
}

SingleInstance::AcknowledgedRecord* SingleInstance::acknowledgedRecordOf(QLocalSocket* socket)
{
    const auto found = std::find_if(m_acknowledged.begin(), m_acknowledged.end(),
                                    [socket](const AcknowledgedRecord& waiting) { return waiting.socket == socket; });
    return found == m_acknowledged.end() ? nullptr : &*found;
}

void SingleInstance::onReadyRead(QLocalSocket* socket)
{
    if (acknowledgedRecordOf(socket))
        receiveSendersAnswer(socket);
    else
        receiveRecord(socket);
}

void SingleInstance::receiveRecord(QLocalSocket* socket)
{
    QByteArray buffer = socket->property(kBufferProperty).toByteArray() + socket->readAll();
    if (buffer.size() < core::CopyDataParameters::size()) {
        socket->setProperty(kBufferProperty, buffer);
        return;
    }
    // One record per connection: more bytes before the acknowledgement make
    // it malformed. Answered, the connection no longer counts as open; the
    // records waiting for their sender's answer keep their places in the queue.
    socket->setProperty(kBufferProperty, QVariant());
    forgetConnection(socket);
    const bool taken = core::CopyDataParameters::parse(buffer)
        && m_queue.size() + m_acknowledged.size() < kMaxQueuedRecords;
    if (!taken) {
        disconnect(socket, &QLocalSocket::readyRead, this, nullptr);
        socket->write(&kRefusal, 1);
        socket->flush();
        socket->disconnectFromServer();
        return;
    }
    m_acknowledged.push_back({socket, std::move(buffer)});
    socket->write(&kAcknowledgement, 1);
    socket->flush();
}

void SingleInstance::receiveSendersAnswer(QLocalSocket* socket)
{
    char answer = 0;
    if (socket->read(&answer, 1) == 1)
        takeSendersAnswer(socket, answer);
}

void SingleInstance::takeSendersAnswer(QLocalSocket* socket, char answer)
{
    AcknowledgedRecord* acknowledged = acknowledgedRecordOf(socket);
    if (acknowledged && answer == kHandedOver) {
        m_queue.push_back(std::move(acknowledged->record));
        m_handleTimer->start(0);
    }
    closeConnection(socket);
}

void SingleInstance::onDisconnected(QLocalSocket* socket)
{
    // The sender's answer may have come right before it closed.
    if (acknowledgedRecordOf(socket) && socket->bytesAvailable() > 0)
        receiveSendersAnswer(socket);
    closeConnection(socket);
}

void SingleInstance::onReceiveTimeout(QLocalSocket* socket)
{
    if (acknowledgedRecordOf(socket)) {
        // Shut for reading first: from then on the sender's answer fails on
        // its side, so it is either here already or the sender learns that
        // nothing was handed over.
        const int descriptor = static_cast<int>(socket->socketDescriptor());
        ::shutdown(descriptor, SHUT_RD);
        char answer = 0;
        if (socket->read(&answer, 1) == 1 || ::recv(descriptor, &answer, 1, MSG_DONTWAIT) == 1) {
            takeSendersAnswer(socket, answer);
            return;
        }
    }
    closeConnection(socket);
}

void SingleInstance::handleNextRecord()
{
    // A record that arrives while one is being handled (its message box is
    // open) or while any other modal window is open waits for it to close.
    if (m_handling || m_queue.empty())
        return;
    if (QApplication::activeModalWidget()) {
        m_handleTimer->start(kModalWaitMs);
        return;
    }
    const QByteArray record = std::move(m_queue.front());
    m_queue.pop_front();
    m_handling = true;
    if (m_handler)
        m_handler(record);
    m_handling = false;
    if (!m_queue.empty())
        m_handleTimer->start(0);
}

SingleInstance::SendResult SingleInstance::send(const QByteArray& record, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    SendResult result = SendResult::NotListening;
    while (sendOnce(record, deadline, result) == Attempt::Retry)
        QThread::msleep(static_cast<unsigned long>(std::clamp(remainingMs(deadline), 0, kConnectRetryMs)));
    return result;
}

SingleInstance::Attempt SingleInstance::sendOnce(const QByteArray& record, const QDeadlineTimer& deadline,
                                                 SendResult& result)
{
    // The first instance holds the lock from its start but listens only once
    // its window is up, and a connection it ends without an answer asked
    // nothing of it: while it lives, try again; once it is gone, take its place.
    const auto retryOrGiveUp = [&](SendResult atDeadline) {
        if (tryLock() == LockResult::First) {
            result = SendResult::LockTaken;
            return Attempt::Done;
        }
        result = atDeadline;
        return deadline.hasExpired() ? Attempt::Done : Attempt::Retry;
    };
    QLocalSocket socket;
    socket.connectToServer(serverName());
    if (!socket.waitForConnected(remainingMs(deadline))) {
        socket.abort();
        return retryOrGiveUp(SendResult::NotListening);
    }
    const auto lostOrLate = [&] {
        if (socket.state() == QLocalSocket::ConnectedState) {
            result = SendResult::NoAcknowledgement;
            return Attempt::Done;
        }
        return retryOrGiveUp(SendResult::NoAcknowledgement);
    };
    socket.write(record);
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(remainingMs(deadline)))
            return lostOrLate();
    }
    while (socket.bytesAvailable() < 1) {
        if (deadline.hasExpired() || !socket.waitForReadyRead(remainingMs(deadline)))
            return lostOrLate();
    }
    char answer = 0;
    socket.read(&answer, 1);
    if (answer == kAcknowledgement) {
        // Handed over only when this answer reaches the first instance: once
        // it has stopped waiting for it, the write fails.
        const bool delivered = ::send(static_cast<int>(socket.socketDescriptor()), &kHandedOver, 1, MSG_NOSIGNAL) == 1;
        result = delivered ? SendResult::Acknowledged : SendResult::NoAcknowledgement;
    } else {
        result = answer == kRefusal ? SendResult::Refused : SendResult::NoAcknowledgement;
    }
    return Attempt::Done;
}

}  // namespace halvo::ui
