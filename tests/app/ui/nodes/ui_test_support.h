#pragma once
// Shared helpers of the node list and node dialog tests: one application on
// the offscreen platform, private temporary folders, a view that counts the
// document's refreshes, a recorder of Qt's warnings and nodes that pass every
// check.

#include <QByteArray>
#include <QDir>
#include <QGuiApplication>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "app/core/halvo_view.h"
#include "tests/app/core/core_test_support.h"
#include "tests/app/core/test_calc_link_support.h"

namespace halvo::ui::test {

using core::test::InterfaceLanguageGuard;
using core::test::RecordedMessage;
using core::test::RecordingCalcErrorPresenter;
using core::test::RecordingNotifier;

// Points the system's temporary folder at a private one while it lives, so
// that a test can see what a run or a check leaves behind.
class PrivateTempFolder {
public:
    PrivateTempFolder() : m_previous(qgetenv("TMPDIR")) { qputenv("TMPDIR", m_dir.path().toLocal8Bit()); }
    ~PrivateTempFolder() { qputenv("TMPDIR", m_previous); }
    QString path() const { return m_dir.path(); }
    bool isEmpty() const
    {
        return QDir(m_dir.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    }

private:
    QTemporaryDir m_dir;
    QByteArray m_previous;
};

// Stands for the tables and chart panes: counts the refreshes the document asks for.
class CountingView final : public core::IHalvoView {
public:
    void refresh() override { ++refreshes; }
    void update() override { ++updates; }
    int refreshes = 0;
    int updates = 0;
};

// Qt's warnings while this lives, passed on as before. The offscreen
// platform's notes on what it cannot do without a window system are left out.
class QtWarningRecorder {
public:
    QtWarningRecorder()
    {
        recordedWarnings().clear();
        previousHandler() = qInstallMessageHandler(record);
    }
    ~QtWarningRecorder() { qInstallMessageHandler(previousHandler()); }
    QtWarningRecorder(const QtWarningRecorder&) = delete;
    QtWarningRecorder& operator=(const QtWarningRecorder&) = delete;
    static QStringList warnings() { return recordedWarnings(); }

private:
    static QStringList& recordedWarnings()
    {
        static QStringList warnings;
        return warnings;
    }
    static QtMessageHandler& previousHandler()
    {
        static QtMessageHandler handler = nullptr;
        return handler;
    }
    static void record(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        const bool offscreenNote = message.startsWith(QLatin1String("This plugin does not support "))
                                   && QGuiApplication::platformName() == QLatin1String("offscreen");
        if (type != QtDebugMsg && type != QtInfoMsg && !offscreenNote)
            recordedWarnings().append(message);
        if (previousHandler())
            previousHandler()(type, context, message);
    }
};

}  // namespace halvo::ui::test
