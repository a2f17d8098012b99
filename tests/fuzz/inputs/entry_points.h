#pragma once

#include <string_view>

/// What the game reads from outside, each behind one function that takes any bytes. The fuzzers
/// call them, and the replay test calls them with the inputs kept under `cases/`. A fault or a
/// crash in any of them is a fault of the code that reads.
namespace fuzz {

/// Requests and match traffic from peers of the relay; the first byte of each event picks it.
void FeedRelay(std::string_view bytes);
/// Packets from a remote client that has said hello properly, to a host in a small match.
void FeedHost(std::string_view bytes);
/// Packets from a host to a joining client.
void FeedClient(std::string_view bytes);
/// An XML document, parsed and walked, then read as both remote configuration documents by the
/// services with the pictures that it names answered without a network.
void FeedXml(std::string_view bytes);
/// A JSON document, read, written and read again, as the preferences and settings parser sees it.
void FeedJson(std::string_view bytes);
/// A preferences file, opened and written again, and the texts kept in it read by what stores
/// them: the profile, the characters, what was placed on a map and its stocks, the services'
/// marks and schedule.
void FeedPreferences(std::string_view bytes);
/// The players registry text, a player's save record and an inventory text, all from one text.
void FeedRecords(std::string_view bytes);

}  // namespace fuzz
