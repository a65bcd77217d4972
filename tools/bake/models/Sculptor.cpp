/*
 * Builds figures by walking a script as a tree of statements. Run is the step that recurses: it
 * expands a line with the variables in scope, lets Enter fold the line's placement and options
 * into its own copy of the scope, and leaves Perform to add geometry, bones or clips or to run the
 * body. Scopes travel down by value, so siblings do not see each other's changes, while results
 * gather in figure_. Bones are looked up in what exists so far, so a script declares a bone above
 * the lines that name it.
 */
#include "bake/models/Sculptor.h"

#include <array>

#include <algorithm>

#include "bake/models/Shapes.h"
#include "engine/core/JsonFields.h"

namespace bake::models {
namespace {

using engine::Error;
using Parts = std::map<std::string, const Statement*, std::less<>>;

constexpr int kDeepestNesting = 40;
constexpr int kPlacementTries = 30;

/// What a line inherits from the lines around it.
struct Scope {
    Placement Place;
    Settings Variables;
    int Depth = 0;

    // Multiplies on the right, so the offset is measured in the axes of the enclosing lines: under
    // a scale of 2, an offset of 1 moves by 2.
    void Transform(Vector3 offset, Vector3 degrees, Vector3 scale) {
        Place.Transform *= engine::ComposeMatrix(offset, engine::FromEuler(degrees), scale);
    }
};

/// Eases from key to key, and holds the first and the last.
std::vector<Vector3> SampleKeys(const Statement& line, int frameCount) {
    std::vector<std::pair<float, Vector3>> keys;
    // Goes round at least once, so that a line without keys fails here and keys.front() below has
    // an element to read.
    for (std::size_t i = 1; i < std::max<std::size_t>(line.Words.size(), 2); ++i) {
        const std::string_view word = line.Word(i);
        const std::size_t colon = word.find(':');
        if (colon == std::string_view::npos) throw Error("\"{}\" is not a key of the form frame:x,y,z", word);
        keys.emplace_back(ParseNumbers(word.substr(0, colon)).front(), ParseVector(word.substr(colon + 1)));
    }
    std::vector<Vector3> frames(frameCount, keys.front().second);
    for (int frame = 0; frame < frameCount; ++frame) {
        // Each key blends its value over the result so far, with a weight of 0 up to the key
        // before it and 1 from its own frame on. This needs the keys in rising frame order. With
        // keys at 0 and 20, frame 5 is a quarter of the way and gets 0.25 * 0.25 * (3 - 0.5),
        // about 0.16.
        for (std::size_t k = 1; k < keys.size(); ++k) {
            const float weight = glm::smoothstep(keys[k - 1].first, keys[k].first, static_cast<float>(frame));
            frames[frame] = glm::mix(frames[frame], keys[k].second, weight);
        }
    }
    return frames;
}

class Sculptor {
public:
    explicit Sculptor(const Parts& parts) : parts_(parts) {}

    Figure Make(const Statement& model, const Settings& variables) {
        Run(model, {.Variables = variables});
        return std::move(figure_);
    }

private:
    void Run(const Statement& source, Scope scope) {
        engine::AtPlace(source.Place, [&] {
            // A part that reaches itself would recurse without end, so the 41st level throws.
            // Groups and other nested lines count as well.
            if (++scope.Depth > kDeepestNesting) throw Error("A part uses itself");
            // Expanding comes before Enter, so the line sees the surrounding variables and not yet
            // its own options. The body is passed on unexpanded, because its variables can still
            // change, as LR does in Mirror.
            const Statement line = source.Expanded(scope.Variables);
            Enter(line, scope);
            Perform(line, source.Body, scope);
        });
    }

    void RunAll(const std::vector<Statement>& body, const Scope& scope) {
        for (const Statement& statement : body) Run(statement, scope);
    }

    /// Any line may place what it makes, and its options are variables to the lines below it.
    void Enter(const Statement& line, Scope& scope) const {
        scope.Transform(line.Vector("at", Vector3(0)), line.Vector("turn", Vector3(0)),
                        line.Vector("scale", Vector3(1)));
        if (line.Options.contains("on")) scope.Place.Bone = FindBone(line.Text("on"));
        if (line.Options.contains("shading")) scope.Place.IsSmooth = line.Text("shading") == "smooth";
        for (const auto& [key, value] : line.Options) scope.Variables[key] = value;
    }

    void Perform(const Statement& line, const std::vector<Statement>& body, Scope& scope) {
        // Built-in verbs are tried first and any other verb is taken as the name of a part, so a
        // part with a built-in name is never reached.
        if (IsShape(line.Verb)) {
            AddShape(line, scope.Place, random_, line.Options.contains("glow") ? figure_.Glowing : figure_.Lit);
        } else if (line.Verb == "model") {
            figure_.Name = line.Word(0);
            figure_.ShadowRadius = line.Number("shadow", 0);
            figure_.IsInFront = line.Options.contains("inFront");
            figure_.GroundSource = line.Text("ground");
            RunAll(body, scope);
            ScaleTintShare(line.Number("tint", 1));
        } else if (line.Verb == "group") {
            RunAll(body, scope);
        } else if (line.Verb == "mirror") {
            Mirror(body, scope);
        } else if (line.Verb == "repeat") {
            Repeat(line, body, scope);
        } else if (line.Verb == "scatter") {
            Scatter(line, body, scope);
        } else if (line.Verb == "bone") {
            AddBone(line, scope);
        } else if (line.Verb == "clip") {
            AddTracks(line, body, scope);
        } else {
            UsePart(line.Verb, scope);
        }
    }

    void ScaleTintShare(float factor) {
        for (Mesh* mesh : {&figure_.Lit, &figure_.Glowing}) {
            for (Vertex& vertex : mesh->Vertices) vertex.Shade.a *= std::clamp(factor, 0.0f, 1.0f);
        }
    }

    void UsePart(const std::string& name, Scope& scope) {
        const auto found = parts_.find(name);
        if (found == parts_.end()) throw Error("There is no part \"{}\"", name);
        // Merging leaves existing entries alone, so the calling line and the lines around it win
        // over the part. The part line's options serve as variables and nothing else: Enter is not
        // called for it, so an "at" there moves nothing by itself.
        scope.Variables.merge(found->second->Expanded(scope.Variables).Options);  // Defaults, for what is not set.
        RunAll(found->second->Body, scope);
    }

    void Mirror(const std::vector<Statement>& body, Scope& scope) {
        // The second pass negates x, so a point at 2,1,0 lands at -2,1,0. LR lets the body give
        // its bones different names on the two sides. AddShape notices the negative scale and
        // turns the faces round again.
        for (const char* side : {"R", "L"}) {
            scope.Variables["LR"] = side;
            RunAll(body, scope);
            scope.Transform(Vector3(0), Vector3(0), {-1, 1, 1});
        }
    }

    void Repeat(const Statement& line, const std::vector<Statement>& body, Scope& scope) {
        // The moves add up in one scope: a count of 3 with a step of 1,0,0 builds at x 0, 1 and 2,
        // and a spin also bends the steps after it.
        for (auto left = static_cast<int>(ParseNumbers(line.Word(0)).front()); left > 0; --left) {
            RunAll(body, scope);
            scope.Transform(line.Vector("step", Vector3(0)), line.Vector("spin", Vector3(0)), Vector3(1));
        }
    }

    /// Places one line of the body at each of some random spots in a box, turned and sized at random.
    void Scatter(const Statement& line, const std::vector<Statement>& body, const Scope& scope) {
        if (body.empty()) throw Error("There is nothing to scatter");
        const auto count = static_cast<std::size_t>(ParseNumbers(line.Word(0)).front());
        const Vector3 from = ParseVector(line.Word(1));
        const Vector3 to = ParseVector(line.Word(2));
        const std::vector<float> sizes = ParseNumbers(line.Text("size", "1"));
        const float gap = line.Number("gap", 0);

        // A generator of its own, seeded by the line, keeps the spots independent of how much
        // random_ was used before.
        engine::Random random(static_cast<std::uint64_t>(line.Number("seed", 0)));
        std::vector<Vector3> spots;
        for (std::size_t tries = count * kPlacementTries; tries > 0 && spots.size() < count; --tries) {
            // Braces evaluate from left to right, which fixes the draw that goes to each axis. A
            // rejected spot has still used its three draws.
            const Vector3 spot = glm::mix(from, to, Vector3{random.Value(), random.Value(), random.Value()});
            if (std::ranges::any_of(spots, [&](Vector3 other) { return glm::distance(other, spot) < gap; })) continue;
            spots.push_back(spot);
            Scope placed = scope;
            const float bearing = random.Range(0.0f, 360.0f);
            placed.Transform(spot, {0, bearing, 0}, Vector3(random.Range(sizes.front(), sizes.back())));
            Run(body[random.Range(0, static_cast<int>(body.size()))], placed);
        }
    }

    void AddBone(const Statement& line, const Scope& scope) {
        const Matrix4& place = scope.Place.Transform;
        // The first bone is the root; the default index of 0 would make it its own parent. Later
        // ones hang from the bone in scope, which an "on" in the same line has already set. Column
        // 3 is the position, and the length of column 1 is the scale along Y, whatever the turn.
        figure_.Bones.push_back(
            {line.Word(0), figure_.Bones.empty() ? -1 : scope.Place.Bone, place[3], glm::length(place[1])});
    }

    /// A clip may be declared in pieces; a later track replaces an earlier one for the same bone and property.
    void AddTracks(const Statement& line, const std::vector<Statement>& body, const Scope& scope) {
        // The first piece sets the frame count; later pieces of the same name use it, and their
        // own count is not read.
        auto clip = std::ranges::find(figure_.Clips, line.Word(0), &Clip::Name);
        if (clip == figure_.Clips.end()) {
            clip = figure_.Clips.insert(clip, {line.Word(0), static_cast<int>(ParseNumbers(line.Word(1)).front())});
        }
        for (const Statement& source : body) {
            engine::AtPlace(source.Place, [&] {
                Track track = ReadTrack(source.Expanded(scope.Variables), clip->FrameCount);
                std::erase_if(clip->Tracks,
                              [&](const Track& old) { return old.Bone == track.Bone && old.Changes == track.Changes; });
                clip->Tracks.push_back(std::move(track));
            });
        }
    }

    [[nodiscard]] Track ReadTrack(const Statement& line, int frameCount) const {
        // The index in this list is cast to Track::Kind, so the two must keep the same order.
        static constexpr std::array<std::string_view, 3> kVerbs{"move", "turn", "grow"};
        const auto* verb = std::ranges::find(kVerbs, line.Verb);
        if (verb == kVerbs.end()) throw Error("A clip holds only move, turn and grow");
        return {FindBone(line.Word(0)), static_cast<Track::Kind>(verb - kVerbs.begin()), SampleKeys(line, frameCount)};
    }

    [[nodiscard]] int FindBone(const std::string& name) const {
        const auto found = std::ranges::find(figure_.Bones, name, &Bone::Name);
        if (found == figure_.Bones.end()) throw Error("There is no bone \"{}\"", name);
        return static_cast<int>(found - figure_.Bones.begin());
    }

    const Parts& parts_;
    engine::Random random_;
    Figure figure_;
};

}  // namespace

std::vector<Figure> Sculpt(const std::vector<Statement>& script) {
    Parts parts;
    Settings variables;
    for (const Statement& line : script) {
        engine::AtPlace(line.Place, [&] {
            if (line.Verb == "set") {
                // A set line sees the values set above it. Models run after this loop, so the last
                // value of a name holds for them all.
                for (const auto& [key, value] : line.Expanded(variables).Options) variables[key] = value;
            } else if (line.Verb == "part") {
                if (!parts.emplace(line.Word(0), &line).second) throw Error("The part {} exists already", line.Word(0));
            } else if (line.Verb != "model") {
                throw Error("A file holds only set, part and model");
            }
        });
    }
    std::vector<Figure> figures;
    for (const Statement& line : script) {
        if (line.Verb == "model") figures.push_back(Sculptor(parts).Make(line, variables));
    }
    return figures;
}

}  // namespace bake::models
