/*
 * Keeps the datagrams that survive the loss draw in a queue ordered by due time, from which
 * TakeDue hands on those whose time has come.
 */
#include "netproxy/lossy_link.h"

#include <algorithm>

namespace netproxy {

LossyLink::LossyLink(const Settings& settings, std::uint32_t seed)
    : settings_(settings), random_(seed) {}

void LossyLink::Offer(std::string datagram, double now) {
  ++counters_.offered;
  if (std::uniform_real_distribution<double>(0, 1)(random_) < settings_.lossShare) {
    ++counters_.lost;
    return;
  }
  double delay = settings_.delaySeconds;
  if (settings_.jitterSeconds > 0) {
    delay += std::uniform_real_distribution<double>(-settings_.jitterSeconds,
                                                    settings_.jitterSeconds)(random_);
  }
  // With a delay of 0.1 and a jitter of 0.2 the sum can fall to -0.1, which becomes 0, so nothing
  // is due before it arrived.
  waiting_.push({now + std::max(delay, 0.0), counters_.offered, std::move(datagram)});
}

std::vector<std::string> LossyLink::TakeDue(double now) {
  std::vector<std::string> due;
  while (!waiting_.empty() && waiting_.top().due <= now) {
    // The queue's top is const; its string is moved out just before the element goes.
    due.push_back(std::move(const_cast<Waiting&>(waiting_.top()).datagram));
    // The heap compares only due time and order, so the emptied string does not disturb the pop.
    waiting_.pop();
    ++counters_.delivered;
    counters_.bytesDelivered += due.back().size();
  }
  return due;
}

double LossyLink::NextDue() const { return waiting_.empty() ? -1 : waiting_.top().due; }

}  // namespace netproxy
