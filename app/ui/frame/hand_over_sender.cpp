#include "app/ui/frame/hand_over_sender.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QFile>
#include <QLocalSocket>
#include <QThread>
#include <algorithm>
#include <cstring>

namespace halvo::ui {
namespace {

// How often a sender tries again to reach a first instance that does not listen yet.
constexpr int kConnectRetryMs = 50;
// How long one connection attempt waits in the server's queue at most, so
// that a first instance that has ended meanwhile is noticed.
constexpr qint64 kConnectWaitMs = 1000;

int remainingMs(const QDeadlineTimer& deadline) { return static_cast<int>(deadline.remainingTime()); }

// The next byte of the peer; false when none comes before the deadline or the connection ends.
bool readByte(QLocalSocket& socket, const QDeadlineTimer& deadline, char& byte)
{
    while (socket.bytesAvailable() < 1) {
        if (deadline.hasExpired() || !socket.waitForReadyRead(remainingMs(deadline)))
            return false;
    }
    return socket.read(&byte, 1) == 1;
}

// Connects as a blocking client does: while the server's queue is full the
// attempt waits there, in turn with other clients, rather than trying again
// and again and losing its turn to those that wait. -1 when it fails.
int connectInTurn(const QString& serverName, const QDeadlineTimer& deadline)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(serverName);
    if (name.size() >= static_cast<qsizetype>(sizeof address.sun_path))
        return -1;
    std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return -1;
    const qint64 waitMs = std::clamp<qint64>(deadline.remainingTime(), 1, kConnectWaitMs);
    const timeval wait{static_cast<time_t>(waitMs / 1000), static_cast<suseconds_t>(waitMs % 1000 * 1000)};
    if (::setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait) != 0
        || ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(socket);
        return -1;
    }
    return socket;
}

}  // namespace

HandOverSender::HandOverSender(QString serverName, std::function<bool()> takeLock)
    : m_serverName(std::move(serverName)), m_takeLock(std::move(takeLock))
{
}

HandOverResult HandOverSender::send(const QByteArray& record, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    HandOverResult result = HandOverResult::NotListening;
    while (sendOnce(record, deadline, result) == Attempt::Retry)
        QThread::msleep(static_cast<unsigned long>(std::clamp(remainingMs(deadline), 0, kConnectRetryMs)));
    return result;
}

HandOverSender::Attempt HandOverSender::sendOnce(const QByteArray& record, const QDeadlineTimer& deadline,
                                                 HandOverResult& result)
{
    // The first instance holds the lock from its start but listens only once
    // its window is up, and a connection that ends before the record is
    // queued handed nothing over: while it lives, try again; once it is
    // gone, take its place.
    const auto retryOrGiveUp = [&](HandOverResult atDeadline) {
        if (m_takeLock()) {
            result = HandOverResult::LockTaken;
            return Attempt::Done;
        }
        result = atDeadline;
        return deadline.hasExpired() ? Attempt::Done : Attempt::Retry;
    };
    const int connection = connectInTurn(m_serverName, deadline);
    if (connection < 0)
        return retryOrGiveUp(HandOverResult::NotListening);
    const auto lostOrLate = [&] { return retryOrGiveUp(HandOverResult::NoAcknowledgement); };
    // The record goes right after the connection is made: the first instance
    // takes it from its queue with the record or, while it has no room for
    // connections that have sent nothing, ends it.
    const auto recordSize = static_cast<std::size_t>(record.size());
    if (::send(connection, record.constData(), recordSize, MSG_NOSIGNAL) != record.size()) {
        ::close(connection);
        return lostOrLate();
    }
    QLocalSocket socket;
    if (!socket.setSocketDescriptor(connection)) {
        ::close(connection);
        return lostOrLate();
    }
    char answer = 0;
    if (!readByte(socket, deadline, answer))
        return lostOrLate();
    if (answer != handover::kAcknowledgement) {
        result = answer == handover::kRefusal ? HandOverResult::Refused : HandOverResult::NoAcknowledgement;
        return Attempt::Done;
    }
    // Written past Qt's buffer, so that a first instance that has stopped
    // waiting for it fails the write here and now.
    if (::send(static_cast<int>(socket.socketDescriptor()), &handover::kHandedOver, 1, MSG_NOSIGNAL) != 1)
        return lostOrLate();
    // The first instance confirms as soon as it reads the answer; a sender
    // near its deadline still waits for that, so that it does not give up on
    // a record just queued.
    const QDeadlineTimer confirmation(std::max<qint64>(deadline.remainingTime(), handover::kStepTimeoutMs));
    if (!readByte(socket, confirmation, answer))
        return lostOrLate();
    result = answer == handover::kQueued ? HandOverResult::Acknowledged : HandOverResult::NoAcknowledgement;
    return Attempt::Done;
}

}  // namespace halvo::ui
