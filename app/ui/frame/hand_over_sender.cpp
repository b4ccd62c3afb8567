#include "app/ui/frame/hand_over_sender.h"

#include <sys/socket.h>

#include <QLocalSocket>
#include <QThread>
#include <algorithm>

namespace halvo::ui {
namespace {

// How often a sender tries again to reach a first instance that does not listen yet.
constexpr int kConnectRetryMs = 50;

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
    QLocalSocket socket;
    socket.connectToServer(m_serverName);
    if (!socket.waitForConnected(remainingMs(deadline))) {
        socket.abort();
        return retryOrGiveUp(HandOverResult::NotListening);
    }
    const auto lostOrLate = [&] { return retryOrGiveUp(HandOverResult::NoAcknowledgement); };
    socket.write(record);
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(remainingMs(deadline)))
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
