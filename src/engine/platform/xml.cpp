/*
 * Parses text with pugixml and copies the elements into plain structs, so that nothing returned
 * depends on the parser's document.
 */
#include "engine/platform/xml.h"

#include <fmt/core.h>

#include <pugixml.hpp>

namespace engine {
namespace {

// Bounds the recursion of `Copy`. The document node has depth 0, so 64 nested elements pass and a
// 65th fails.
constexpr int kDeepestNesting = 64;

/// False when it nests too deeply.
bool Copy(pugi::xml_node source, XmlElement& element, int depth) {
  if (depth > kDeepestNesting) return false;
  element.name = source.name();
  for (const pugi::xml_attribute attribute : source.attributes()) {
    // When an attribute is repeated, `emplace` keeps the first value.
    element.attributes.emplace(attribute.name(), attribute.value());
  }
  for (const pugi::xml_node child : source.children()) {
    if (child.type() != pugi::node_element) continue;
    if (!Copy(child, element.children.emplace_back(), depth + 1)) return false;
  }
  return true;
}

}  // namespace

// The pointer leads into `children`, so it lasts only until that vector changes.
const XmlElement* XmlElement::Child(std::string_view childName) const {
  const auto found = std::ranges::find(children, childName, &XmlElement::name);
  return found == children.end() ? nullptr : &*found;
}

std::optional<std::string> XmlElement::Attribute(std::string_view attributeName) const {
  const auto found = attributes.find(attributeName);
  if (found == attributes.end()) return std::nullopt;
  return found->second;
}

XmlDocument ParseXml(std::string_view text) {
  pugi::xml_document parsed;
  const pugi::xml_parse_result result = parsed.load_buffer(text.data(), text.size());
  if (!result) return {.error = fmt::format("{} at byte {}", result.description(), result.offset)};
  XmlDocument document;
  // Drops the partly filled tree, so an error comes with an empty `top`.
  if (!Copy(parsed, document.top, 0)) return {.error = "Elements nest too deeply"};
  return document;
}

}  // namespace engine
