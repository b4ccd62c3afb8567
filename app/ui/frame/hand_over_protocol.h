#pragma once
// The hand-over of one request between two instances of the program: one
// connection to the first instance's local socket carries one record in four
// steps, each a write of one side:
//   1. the sender writes its record (CopyDataParameters, 32,776 bytes);
//   2. the receiver answers kAcknowledgement when it takes the record, or
//      kRefusal when it cannot;
//   3. the sender answers an acknowledgement with kHandedOver;
//   4. the receiver queues the record and confirms with kQueued.
// The request is handed over only once the sender has read kQueued: a
// connection that ends earlier hands nothing over, and a record whose sender
// does not answer is never queued.

namespace halvo::ui::handover {

inline constexpr char kAcknowledgement = '\x06';
inline constexpr char kRefusal = '\x15';
inline constexpr char kHandedOver = '\x11';
inline constexpr char kQueued = '\x12';

// How long a sender waits for the first instance to listen and to finish the hand-over.
inline constexpr int kSendTimeoutMs = 20000;
// How long the receiver gives a peer for each of its steps (its record, its answer).
inline constexpr int kStepTimeoutMs = 10000;
// While other peers wait for room, one that has not finished its step for
// this long makes room for them. A sender writes its record right after
// connecting and answers right after reading the acknowledgement, so only a
// peer that holds back stays unfinished this long, however busy the machine.
inline constexpr int kIdleLimitMs = 2000;

}  // namespace halvo::ui::handover
