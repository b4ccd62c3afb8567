#pragma once
// The sending side of a hand-over (hand_over_protocol.h): a later instance
// gives its record to the first one.

#include <QByteArray>
#include <QDeadlineTimer>
#include <QString>
#include <functional>

#include "app/ui/frame/hand_over_protocol.h"

namespace halvo::ui {

enum class HandOverResult {
    Acknowledged,       // the first instance queued the record
    Refused,
    NotListening,       // the first instance did not listen before the deadline
    NoAcknowledgement,  // not handed over before the deadline
    LockTaken,          // the first instance ended meanwhile: this process now holds the lock
};

class HandOverSender {
public:
    // `takeLock` tries to become the first instance; true when it did.
    HandOverSender(QString serverName, std::function<bool()> takeLock);

    // Sends the record and waits for the first instance to queue it. Until it
    // has, a connection that cannot be made or is lost is tried again while
    // the lock's holder lives, and taken as its end once it is gone.
    HandOverResult send(const QByteArray& record, int timeoutMs = handover::kSendTimeoutMs);

private:
    enum class Attempt { Done, Retry };
    Attempt sendOnce(const QByteArray& record, const QDeadlineTimer& deadline, HandOverResult& result);

    QString m_serverName;
    std::function<bool()> m_takeLock;
};

}  // namespace halvo::ui
