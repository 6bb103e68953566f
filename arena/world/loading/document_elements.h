// Small steps over the elements of a parsed world document, shared by the rewrites that copy and
// place robots (robot_copies.h, robot_models.h).

#ifndef ARENA_WORLD_LOADING_DOCUMENT_ELEMENTS_H
#define ARENA_WORLD_LOADING_DOCUMENT_ELEMENTS_H

#include <tinyxml2.h>

#include <vector>

namespace arena::world {

// The child elements of parent, of the tag name when given, in order.
inline std::vector<tinyxml2::XMLElement*> children(tinyxml2::XMLElement& parent,
                                                   const char* name = nullptr) {
  std::vector<tinyxml2::XMLElement*> found;
  for (tinyxml2::XMLElement* child = parent.FirstChildElement(name); child;
       child = child->NextSiblingElement(name))
    found.push_back(child);
  return found;
}

// Calls visit on element and then on each of its descendants, depth first in document order.
template <typename Visit>
void visit_tree(tinyxml2::XMLElement& element, const Visit& visit) {
  visit(element);
  for (tinyxml2::XMLElement* child = element.FirstChildElement(); child;
       child = child->NextSiblingElement())
    visit_tree(*child, visit);
}

// A deep copy of element (from this document or another) that belongs to into.
inline tinyxml2::XMLElement* clone_into(tinyxml2::XMLDocument& into,
                                        const tinyxml2::XMLElement& element) {
  return element.DeepClone(&into)->ToElement();
}

// element, inserted as the next sibling of after.
inline tinyxml2::XMLElement* insert_after(tinyxml2::XMLElement* after,
                                          tinyxml2::XMLElement* element) {
  after->Parent()->InsertAfterChild(after, element);
  return element;
}

}  // namespace arena::world

#endif  // ARENA_WORLD_LOADING_DOCUMENT_ELEMENTS_H
