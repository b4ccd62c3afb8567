#include "app/ui/frame/single_instance.h"

#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

namespace halvo::ui {
namespace {

// How often queued records look again whether the modal window has closed.
constexpr int kModalWaitMs = 200;
constexpr qint64 kUnreadableLockAgeMs = 5000;
const QString kSocketName = QStringLiteral("Halvo-Gui.socket");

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
    // The connections end before the lock is given up: a sender that finds
    // the lock free finds no connection of this process left.
    m_receiver.reset();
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
    if (!m_receiver) {
        m_handleTimer = new QTimer(this);
        m_handleTimer->setSingleShot(true);
        connect(m_handleTimer, &QTimer::timeout, this, &SingleInstance::handleNextRecord);
        m_receiver = std::make_unique<HandOverReceiver>(
            serverName(), HandOverReceiver::RecordQueue{kMaxQueuedRecords, [this] { return m_queue.size(); },
                                                        [this](const QByteArray& record) { takeRecord(record); }});
    }
    return m_receiver->listen();
}

void SingleInstance::takeRecord(const QByteArray& record)
{
    m_queue.push_back(record);
    m_handleTimer->start(0);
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
    handleFrontRecord();
    if (!m_queue.empty())
        m_handleTimer->start(0);
}

void SingleInstance::handleFrontRecord()
{
    const QByteArray record = std::move(m_queue.front());
    m_queue.pop_front();
    m_handling = true;
    if (m_handler)
        m_handler(record);
    m_handling = false;
    m_receiver->roomMade();
}

void SingleInstance::beginClosing()
{
    if (!m_receiver)
        return;
    m_receiver->holdRecords();
    // What was taken before is handled before the question whether to save.
    while (!m_handling && !m_queue.empty())
        handleFrontRecord();
}

void SingleInstance::cancelClosing()
{
    if (m_receiver)
        m_receiver->takeRecords();
}

SingleInstance::SendResult SingleInstance::send(const QByteArray& record, int timeoutMs)
{
    return HandOverSender(serverName(), [this] { return tryLock() == LockResult::First; }).send(record, timeoutMs);
}

}  // namespace halvo::ui
