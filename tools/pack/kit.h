// The definitions that a symbol can refer to, and the expansion of templates and repeats.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "pack/element.h"
#include "pack/expression.h"

namespace vaultmere::pack {

/// Copies are cheap: each symbol adds its own definitions to a copy of the shared kit.
class Kit {
public:
    /// Adds the files of a kit folder, whose ids must be new.
    void addFolder(const fs::path& folder);

    /// Takes over a symbol's own definitions, and gives the rest of it with templates and repeats written out.
    Element adopt(Element symbol);

    /// The markup of all the definitions that these elements need.
    std::string definitionsFor(const std::vector<const Element*>& elements);

private:
    void index(const Element& element, const std::shared_ptr<const Element>& definition, bool mustBeNew);
    void indexBody(const Element& element);
    void expand(const Element& element, const Parameters& parameters, std::vector<Element>& out, int depth) const;
    Element expandOnce(const Element& element, const Parameters& parameters, int depth) const;

    std::map<std::string, std::shared_ptr<const Element>> byId_;  ///< The definition that is, or holds, each id.
    std::map<const Element*, std::vector<Element>> expanded_;
};

}  // namespace vaultmere::pack
