/*
 * Turns values into bytes and back, each reader taking its parts in the order its writer put them.
 * Both sides apply the same limits, but the writer throws a `Fault` and the reader a
 * `MalformedMessage`. Lengths, enums and object ids all travel as packed integers.
 */
#include "engine/net/wire.h"

#include <cstring>

#include "engine/net/network.h"

namespace engine {
void WireWriter::WriteInteger(std::int64_t value) {
  // Moves the sign to the lowest bit, so that small negatives stay short: -1 becomes 1, and 1
  // becomes 2. Seven bits go in each byte, lowest first, with the top bit set while more follow:
  // 64 becomes 128, sent as 0x80 0x01.
  std::uint64_t bits = static_cast<std::uint64_t>(value) << 1 ^ (value < 0 ? ~0ull : 0);
  for (; bits >= 0x80; bits >>= 7) bytes_ += static_cast<char>(bits | 0x80);
  bytes_ += static_cast<char>(bits);
}

void WireWriter::Write(float value) {
  if (!IsSendable(value)) throw Fault("a number that is huge or not finite cannot be sent");
  Append({reinterpret_cast<const char*>(&value), sizeof value});
}

void WireWriter::Write(Vec2 value) {
  Write(value.x);
  Write(value.y);
}

void WireWriter::Write(Vec3 value) {
  Write(Vec2(value));
  Write(value.z);
}

void WireWriter::Write(Quat value) {
  Write(Vec3(value.x, value.y, value.z));
  Write(value.w);
}

void WireWriter::Write(std::string_view text) {
  if (text.size() > kLongestWireText) throw Fault("a text is too long to be sent");
  Write(text.size());
  Append(text);
}

void WireWriter::Write(const Ref<Node>& node) {
  const Ref<NetIdentity> identity = node ? node->Get<NetIdentity>() : nullptr;
  // Id 0 stands for no object.
  Write(identity ? identity->NetId() : 0);
}

std::size_t WireReader::ReadIndex(std::size_t count) {
  const auto index = Read<std::size_t>();
  if (index >= count) throw MalformedMessage{"an index out of range"};
  return index;
}

std::string_view WireReader::ReadBytes(std::size_t count) {
  if (count > rest_.size()) throw MalformedMessage{"a message cut short"};
  // A view into the caller's buffer, not a copy: it is valid only as long as that buffer.
  const std::string_view bytes = rest_.substr(0, count);
  rest_.remove_prefix(count);
  return bytes;
}

void WireReader::ExpectEnd() const {
  if (!AtEnd()) throw MalformedMessage{"a message too long"};
}

std::int64_t WireReader::ReadInteger() {
  std::uint64_t bits = 0;
  // Ten bytes at most, enough for 64 bits.
  for (int shift = 0; shift < 64; shift += 7) {
    const auto byte = static_cast<unsigned char>(ReadBytes(1).front());
    bits |= std::uint64_t{byte & 0x7fu} << shift;
    if (byte < 0x80) return static_cast<std::int64_t>(bits >> 1 ^ (bits & 1 ? ~0ull : 0));
  }
  throw MalformedMessage{"a number without end"};
}

void WireReader::ReadInto(float& value) {
  std::memcpy(&value, ReadBytes(sizeof value).data(), sizeof value);
  if (!IsSendable(value)) throw MalformedMessage{"a number that is huge or not finite"};
}

// Braces fix the order of the two reads, which parentheses would not.
void WireReader::ReadInto(Vec2& value) { value = {Read<float>(), Read<float>()}; }

void WireReader::ReadInto(Vec3& value) { value = {Read<Vec2>(), Read<float>()}; }

void WireReader::ReadInto(Quat& value) {
  // Read in its own statement because the constructor takes w first, though it was written last.
  const Vec3 axis = Read<Vec3>();
  const Quat read(Read<float>(), axis);
  // A turn of no length has no direction: it reads as none rather than as NaN.
  value = glm::length(read) > 1e-6f ? glm::normalize(read) : Quat();
}

// `ReadIndex` excludes its bound, hence the one more: a length of 65536 passes and 65537 is
// refused.
void WireReader::ReadInto(std::string& text) { text = ReadBytes(ReadIndex(kLongestWireText + 1)); }

void WireReader::ReadInto(Ref<Node>& node) {
  const int id = Read<int>();
  node = Network::Find(id);
  if (!node) unknownObject_ = id;
}

}  // namespace engine
