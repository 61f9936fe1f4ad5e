/*
 * Turns per-target naming into batch namers. NameEach names the targets in order and asks the
 * optional progress callback every kAskEvery targets. A refusal returns an empty vector in place
 * of the partial result. NamerOf and NamerOfEach wrap a transform or a fallible namer in it.
 */
#include "core/transform/name_transform.h"

#include "core/names/name_parts.h"

namespace {

// How often a namer that names target by target asks whether to go on.
constexpr qsizetype kAskEvery = 4096;

template <typename NameOne>
std::vector<TargetName> NameEach(const NamingInput& input, const NameOne& nameOne) {
    std::vector<TargetName> names;
    names.reserve(size_t(input.targets.size()));
    const qsizetype total = input.targets.size();
    for (qsizetype i = 0; i < total; ++i) {
        // Never asked at i = 0, so 4096 targets are never asked about and 5000 are asked once, at
        // i = 4096.
        if (i % kAskEvery == 0 && i > 0 && input.control && input.control->progress &&
            !input.control->progress(i, total))
            return {};
        names.push_back(nameOne(input.targets[i]));
    }
    return names;
}

}  // namespace

BatchNamer NamerOf(NameTransform transform) {
    return [transform = std::move(transform)](const NamingInput& input) {
        return NameEach(input, [&transform](const QString& target) -> TargetName {
            std::optional<QString> newName = transform(target);
            // A target the transform gives nothing gets its own name part back.
            return newName ? std::move(*newName) : GetNamePart(target);
        });
    };
}

BatchNamer NamerOfEach(TargetNamer namer) {
    return [namer = std::move(namer)](const NamingInput& input) { return NameEach(input, namer); };
}
