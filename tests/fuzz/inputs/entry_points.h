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
/// An XML document, read as the services' remote configuration and menu-ad documents.
void FeedXml(std::string_view bytes);
/// A JSON document: read, written and read again, and opened as preferences and settings files.
void FeedJson(std::string_view bytes);
/// The players registry text, a player's save record and an inventory text, all from one text.
void FeedRecords(std::string_view bytes);

}  // namespace fuzz
