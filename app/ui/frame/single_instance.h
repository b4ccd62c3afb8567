#pragma once
// One running program per user: the first instance holds a lock file in the
// user's runtime folder for its whole life and, once its window is up, takes
// the requests of later instances on a local socket beside it
// (hand_over_receiver.h); a later instance finds the lock and hands its
// request over (hand_over_sender.h), or takes the lock once the first
// instance is gone. Records taken are queued and handled one at a time,
// after the socket's own handler has returned and while no modal window is
// open, so that a burst of requests never stacks message boxes. A program
// that begins to close handles what it has queued and takes no more records
// unless the close is cancelled.

#include <QByteArray>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <deque>
#include <functional>
#include <memory>

#include "app/ui/frame/hand_over_protocol.h"
#include "app/ui/frame/hand_over_receiver.h"
#include "app/ui/frame/hand_over_sender.h"

class QTimer;

namespace halvo::ui {

class SingleInstance : public QObject {
    Q_OBJECT
public:
    // How long a later instance waits for the first to listen and to take its record.
    static constexpr int kSendTimeoutMs = handover::kSendTimeoutMs;
    // Records waiting to be handled at most, with those whose sender has not
    // answered yet. One more is refused when all of them are taken, and waits
    // unanswered for room while senders have not answered (hand_over_receiver.h).
    static constexpr std::size_t kMaxQueuedRecords = 64;
    static constexpr std::size_t kMaxOpenConnections = HandOverReceiver::kMaxOpenConnections;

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

    // Takes records; each is given to `handler` once queued. False when the
    // socket cannot be made now (it is tried again later).
    bool listen(std::function<void(const QByteArray&)> handler);

    // The program begins to close: the queued records are handled now, and
    // records that come meanwhile wait unanswered. If the close is
    // cancelled, they are taken; if the program ends, their senders find it gone.
    void beginClosing();
    void cancelClosing();
    // Complete records that wait unanswered (HandOverReceiver::recordsWaiting).
    std::size_t recordsWaiting() const { return m_receiver ? m_receiver->recordsWaiting() : 0; }

    using SendResult = HandOverResult;
    // Hands a record over to the first instance (HandOverSender::send).
    SendResult send(const QByteArray& record, int timeoutMs = kSendTimeoutMs);

private:
    void takeRecord(const QByteArray& record);
    void handleNextRecord();
    void handleFrontRecord();

    QString m_folder;
    int m_folderDescriptor = -1;
    QLockFile m_lock;
    std::unique_ptr<HandOverReceiver> m_receiver;
    std::function<void(const QByteArray&)> m_handler;
    std::deque<QByteArray> m_queue;
    QTimer* m_handleTimer = nullptr;
    bool m_handling = false;
};

}  // namespace halvo::ui
