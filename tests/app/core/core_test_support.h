#pragma once
// Shared helpers of the core tests: a notifier that records messages, file
// helpers and a node that passes the input check.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <functional>
#include <numbers>
#include <vector>

#include "app/core/message_notifier.h"
#include "app/core/node.h"

namespace halvo::core::test {

struct RecordedMessage {
    QString text;
    QString caption;
    MessageIcon icon;
};

// Records every message while it lives.
class RecordingNotifier final : public IMessageNotifier {
public:
    RecordingNotifier() { setMessageNotifier(this); }
    ~RecordingNotifier() override { setMessageNotifier(nullptr); }
    void showMessage(const QString& text, const QString& caption, MessageIcon icon) override {
        messages.push_back({text, caption, icon});
        if (whileShown) whileShown();
    }
    std::vector<RecordedMessage> messages;
    // Runs while a message is up, as a modal box would leave the window.
    std::function<void()> whileShown;
};

inline QByteArray readBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

inline bool writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// A steam node with an unlimited break that passes every check.
inline void makeValidSteamNode(CNode& node) {
    node.node_id = QStringLiteral("N1");
    node.external_diameter = 100.0;
    node.wall_thickness = 5.0;
    node.length = 1000.0;
    node.number_of_bends = 1;
    node.phase = EnPhases::Steam;
    node.gauge_pressure = 1.0;
    node.temperature = 200.0;
    node.steam_quality = 1.0;
    node.ambient_pressure = 0.1013;
    node.rupture_type = EnRuptureType::BC_UNLIM;
    node.area = std::numbers::pi / 4.0 * 90.0 * 90.0 * 0.5;
    node.use_default = false;
    node.flow_limiter = YesNoType::No;
    node.outflow_area = 0.0;
    node.pipe_ends_gap = 0.0;
    node.jet_bleed = JetBleedType::Undefined;
    node.distance_to_target = 0.0;
}

}  // namespace halvo::core::test
