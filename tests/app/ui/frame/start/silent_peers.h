#pragma once
// Peers of the first instance's socket that each send a whole record, read
// its acknowledgement and never answer, and connect again 10 ms after their
// connection ended (dropped or refused). They run on this process's events.

#include <QByteArray>
#include <QElapsedTimer>
#include <QString>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <vector>

#include "app/ui/frame/hand_over_protocol.h"
#include "tests/app/ui/frame/start/raw_peer.h"

namespace halvo::start_test {

class SilentPeers {
public:
    static constexpr int kReconnectMs = 10;

    SilentPeers(QString serverName, QByteArray record, std::size_t count)
        : m_serverName(std::move(serverName)), m_record(std::move(record)), m_peers(count)
    {
        for (Peer& peer : m_peers)
            peer.ended.start();
        QObject::connect(&m_timer, &QTimer::timeout, [this] { step(); });
        m_timer.start(kReconnectMs);
        step();
    }

    // Peers that now hold an acknowledgement they do not answer.
    std::size_t holding() const
    {
        return static_cast<std::size_t>(
            std::count_if(m_peers.begin(), m_peers.end(), [](const Peer& peer) { return peer.acknowledged; }));
    }

private:
    struct Peer {
        std::unique_ptr<RawPeer> socket;
        bool sent = false;
        bool acknowledged = false;
        QElapsedTimer ended;
    };

    void step()
    {
        for (Peer& peer : m_peers) {
            if (!peer.socket) {
                if (peer.ended.elapsed() < kReconnectMs)
                    continue;
                peer.socket = std::make_unique<RawPeer>(m_serverName);
                peer.sent = false;
            }
            if (!peer.socket->tryConnect())
                continue;
            if (!peer.sent) {
                peer.sent = peer.socket->write(m_record);
                if (!peer.sent) {
                    end(peer);
                    continue;
                }
            }
            const int byte = peer.socket->nextByte();
            if (byte == ui::handover::kAcknowledgement)
                peer.acknowledged = true;
            else if (byte != RawPeer::kNothingYet)
                end(peer);  // refused, or dropped
        }
    }

    static void end(Peer& peer)
    {
        peer.socket.reset();
        peer.acknowledged = false;
        peer.ended.start();
    }

    QString m_serverName;
    QByteArray m_record;
    std::vector<Peer> m_peers;
    QTimer m_timer;
};

}  // namespace halvo::start_test
