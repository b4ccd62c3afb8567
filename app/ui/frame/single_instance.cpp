#include "app/ui/frame/single_instance.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QTimer>
#include <QVariant>

#include "app/core/copy_data_parameters.h"

namespace halvo::ui {
namespace {

constexpr char kAcknowledgement = '\x06';
// A peer that keeps a connection open without completing a record is dropped.
constexpr int kReceiveTimeoutMs = 10000;
const char* const kBufferProperty = "halvoRecord";
constexpr qint64 kUnreadableLockAgeMs = 5000;

}  // namespace

SingleInstance::SingleInstance(const QString& runtimeFolder, QObject* parent)
    : QObject(parent), m_folder(runtimeFolder), m_lock(lockFilePath())
{
    // Only a lock whose process is gone counts as stale, however old it is.
    m_lock.setStaleLockTime(0);
}

SingleInstance::~SingleInstance()
{
    if (m_server)
        m_server->close();
}

QString SingleInstance::instanceId() { return QStringLiteral("Halvo-Gui-Application-{98814639-0A11-40CD-9993-39A04EE96FFB}"); }

QString SingleInstance::lockFilePath() const { return m_folder + u'/' + instanceId() + QStringLiteral(".lock"); }

QString SingleInstance::serverName() const { return m_folder + u'/' + instanceId() + QStringLiteral(".socket"); }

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
        m_server = new QLocalServer(this);
        m_server->setSocketOptions(QLocalServer::UserAccessOption);
        connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::onNewConnection);
    }
    // A socket file left by a crashed instance would refuse the name.
    QLocalServer::removeServer(serverName());
    return m_server->listen(serverName());
}

void SingleInstance::onNewConnection()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        QTimer::singleShot(kReceiveTimeoutMs, socket, [socket] { socket->abort(); });
    }
}

void SingleInstance::onReadyRead(QLocalSocket* socket)
{
    QByteArray buffer = socket->property(kBufferProperty).toByteArray() + socket->readAll();
    if (buffer.size() < core::CopyDataParameters::size()) {
        socket->setProperty(kBufferProperty, buffer);
        return;
    }
    // One record per connection: anything after it is not read.
    socket->setProperty(kBufferProperty, QVariant());
    disconnect(socket, &QLocalSocket::readyRead, this, nullptr);
    QPointer<QLocalSocket> alive(socket);
    if (m_handler)
        m_handler(buffer);
    if (alive) {
        alive->write(&kAcknowledgement, 1);
        alive->flush();
        alive->disconnectFromServer();
    }
}

SingleInstance::SendResult SingleInstance::send(const QByteArray& record, int timeoutMs) const
{
    QLocalSocket socket;
    const QDeadlineTimer deadline(timeoutMs);
    socket.connectToServer(serverName());
    if (!socket.waitForConnected(static_cast<int>(deadline.remainingTime())))
        return SendResult::NotListening;
    socket.write(record);
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(static_cast<int>(deadline.remainingTime())))
            return SendResult::NoAcknowledgement;
    }
    while (socket.bytesAvailable() < 1) {
        if (deadline.hasExpired() || !socket.waitForReadyRead(static_cast<int>(deadline.remainingTime())))
            return SendResult::NoAcknowledgement;
    }
    char answer = 0;
    socket.read(&answer, 1);
    return answer == kAcknowledgement ? SendResult::Acknowledged : SendResult::NoAcknowledgement;
}

}  // namespace halvo::ui
