#include "core/EditPoints.h"

#include <algorithm>
#include <cctype>
#include <deque>
#include <optional>
#include <unordered_map>

#include "platform/ide/TextFile.h"
#include "platform/vb/Text.h"

namespace core {
namespace {

using vbide::TrimBlanks;

bool BeginsWith(std::string_view line, std::string_view marker) {
    return TrimBlanks(line).starts_with(marker);
}

// The edit point's name as its marker gives it.
std::string EditPointName(std::string_view line, std::string_view marker) {
    return std::string(TrimBlanks(TrimBlanks(line).substr(marker.size())));
}

std::string BrokenDescription(const std::string& editPoint, bool missingEnd) {
    return missingEnd ? "the edit point \"" + editPoint + "\" has no end marker"
                      : "the end marker of the edit point \"" + editPoint + "\" has no start marker";
}

std::string MarkerKey(std::string_view line) {
    return vb::FoldCase(TrimBlanks(line));
}

// A name as it is compared: letter case and blanks aside, as the generator spaces some names differently at
// their two ends ("CheckBusinessRules:14", "CheckBusinessRules: 14").
std::string FoldedName(std::string_view name) {
    std::string key = vb::FoldCase(name);
    std::erase_if(key, [](char c) { return c == ' ' || c == '\t'; });
    return key;
}

std::string NameKey(std::string_view line, std::string_view marker) {
    return FoldedName(EditPointName(line, marker));
}

// Whether the end line names its edit point otherwise than the start: text typed after one of them, or an
// end line that names nothing, as the generator writes some.
bool MarkersDiffer(const EditPointBlock& block) {
    return NameKey(block.endLine, kEndEditPoint) != NameKey(block.startLine, kStartEditPoint);
}

// Whether the end line says more than its start's name (text typed after it): it stays on its line.
bool EndSaysMore(const EditPointBlock& block) {
    return !EditPointName(block.endLine, kEndEditPoint).empty() && MarkersDiffer(block);
}

// The names the patterns give the edit points whose end marker names nothing, "#" standing for a number.
// Only these tell a start line as generated from one with text typed after it: their end line cannot.
constexpr std::string_view kNamesOfOpenEditPoints[] = {
    "Additional Subs and Functions", "Class Initialize",         "Class_Terminate",  "DBMS Types",
    "ObjectControl_Activate",        "ObjectControl_Deactivate", "Property Let - #", "Sub GetState",
    "Sub InitBusinessRules",         "Sub SetDefaultValues",     "Sub SetState",     "Validate Function: #",
};

// Whether the folded name `key` is `shape` (folded too) with a number in place of each "#".
bool HasShape(std::string_view key, std::string_view shape) {
    size_t at = 0;
    for (const char wanted : shape) {
        if (wanted != '#') {
            if (at == key.size() || key[at++] != wanted)
                return false;
            continue;
        }
        const size_t digits = at;
        while (at < key.size() && std::isdigit(static_cast<unsigned char>(key[at])))
            ++at;
        if (at == digits)
            return false;
    }
    return at == key.size();
}

// Whether a block that finds no marker holds text of the developer's: lines, text after its end marker
// beyond its start's name, or, where the end names nothing, a start line that is no name the patterns give
// (text typed after it). One as generated holds none: it is left out, as when its property is removed or
// its business object renamed.
bool HoldsTypedText(const EditPointBlock& block) {
    return HoldsTextOfItsOwn(block) ||
           (EditPointName(block.endLine, kEndEditPoint).empty() &&
            !IsNameOfOpenEditPoint(EditPointName(block.startLine, kStartEditPoint)));
}

bool SameEndNames(std::string_view one, std::string_view other) {
    return vb::TextEquals(EditPointName(one, kEndEditPoint), EditPointName(other, kEndEditPoint));
}

}  // namespace

bool IsNameOfOpenEditPoint(std::string_view name) {
    const std::string key = FoldedName(name);
    return std::any_of(std::begin(kNamesOfOpenEditPoints), std::end(kNamesOfOpenEditPoints),
                       [&key](std::string_view shape) { return HasShape(key, FoldedName(shape)); });
}

bool HoldsTextOfItsOwn(const EditPointBlock& block) {
    return !block.content.empty() || EndSaysMore(block);
}

bool IsStartMarker(std::string_view line) {
    return BeginsWith(line, kStartEditPoint);
}
bool IsEndMarker(std::string_view line) {
    return BeginsWith(line, kEndEditPoint);
}

BrokenEditPoint::BrokenEditPoint(int32_t line, std::string editPoint, bool missingEnd)
    : std::runtime_error(BrokenDescription(editPoint, missingEnd)),
      mLine(line),
      mEditPoint(std::move(editPoint)) {}

std::vector<EditPointBlock> ExtractEditPoints(const std::vector<std::string>& lines) {
    const auto broken = [&](size_t index, std::string_view marker, bool missingEnd) {
        return BrokenEditPoint(static_cast<int32_t>(index + 1), EditPointName(lines[index], marker),
                               missingEnd);
    };
    std::vector<EditPointBlock> blocks;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (IsEndMarker(lines[i]))
            throw broken(i, kEndEditPoint, false);
        if (!IsStartMarker(lines[i]))
            continue;
        EditPointBlock block{lines[i], {}, {}};
        size_t j = i + 1;
        for (; j < lines.size() && !IsEndMarker(lines[j]); ++j) {
            if (IsStartMarker(lines[j]))
                throw broken(i, kStartEditPoint, true);
            block.content.push_back(lines[j]);
        }
        if (j == lines.size())
            throw broken(i, kStartEditPoint, true);
        block.endLine = lines[j];
        if (!block.content.empty() || MarkersDiffer(block))
            blocks.push_back(std::move(block));
        i = j;
    }
    return blocks;
}

std::vector<std::string> JoinEditPoints(const std::vector<EditPointBlock>& blocks) {
    std::vector<std::string> lines;
    for (const auto& block : blocks) {
        lines.push_back(block.startLine);
        lines.insert(lines.end(), block.content.begin(), block.content.end());
        lines.push_back(block.endLine);
    }
    return lines;
}

RestoredCode RestoreEditPoints(const std::vector<std::string>& regenerated,
                               std::vector<EditPointBlock> saved) {
    // Start markers of the regenerated code by their key, in order.
    std::unordered_map<std::string, std::deque<size_t>> markers;
    for (size_t i = 0; i < regenerated.size(); ++i) {
        if (IsStartMarker(regenerated[i]))
            markers[MarkerKey(regenerated[i])].push_back(i);
    }

    RestoredCode result;
    // The saved block that each regenerated line receives, by line index.
    std::unordered_map<size_t, size_t> blockAt;
    for (size_t b = 0; b < saved.size(); ++b) {
        auto found = markers.find(MarkerKey(saved[b].startLine));
        if (found == markers.end() || found->second.empty()) {
            if (HoldsTypedText(saved[b]))
                result.unrestored.push_back(std::move(saved[b]));
            continue;
        }
        blockAt.emplace(found->second.front(), b);
        found->second.pop_front();
    }

    result.lines.reserve(regenerated.size());
    // The saved end lines that say more than the regenerated ones they stand for, by line index.
    std::unordered_map<size_t, const std::string*> keptEnds;
    for (size_t i = 0; i < regenerated.size(); ++i) {
        const auto keptEnd = keptEnds.find(i);
        result.lines.push_back(keptEnd == keptEnds.end() ? regenerated[i] : *keptEnd->second);
        const auto assigned = blockAt.find(i);
        if (assigned == blockAt.end())
            continue;
        const EditPointBlock& block = saved[assigned->second];
        // The generated content up to the end marker gives way, unless another start comes first.
        size_t end = i + 1;
        while (end < regenerated.size() && !IsEndMarker(regenerated[end]) && !IsStartMarker(regenerated[end]))
            ++end;
        const bool ended = end < regenerated.size() && IsEndMarker(regenerated[end]);
        if (ended && EndSaysMore(block) && !SameEndNames(block.endLine, regenerated[end]))
            keptEnds.emplace(end, &block.endLine);
        if (block.content.empty())
            continue;  // kept for its end line alone: the generated content stays
        result.kept.push_back({EditPointName(regenerated[i], kStartEditPoint),
                               static_cast<int32_t>(result.lines.size() + 1),
                               static_cast<int32_t>(block.content.size())});
        result.lines.insert(result.lines.end(), block.content.begin(), block.content.end());
        if (ended)
            i = end - 1;
    }
    return result;
}

}  // namespace core
