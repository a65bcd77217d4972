/*
 * Takes model scripts through parsing, sculpting and writing, and checks what comes out. Two tests
 * load the finished file with the engine's own reader, so writer and reader are tested against
 * each other. The others look at the sculpted mesh itself or at the error that a bad script
 * raises.
 */
#include <gmock/gmock.h>

#include "bake/models/Glb.h"
#include "bake/models/Sculptor.h"
#include "engine/core/Error.h"
#include "engine/render/Model.h"

namespace bake::models {
namespace {

using engine::Model;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

// Only the first figure of the script is written; a script without a model would throw here.
std::string BakeOne(std::string_view source) {
    return WriteGlb(Sculpt(ParseScript(source, "test.model")).at(0));
}

MATCHER_P(IsNear, expected, "") {
    return glm::distance(arg, expected) < 1e-3f;
}

TEST(ModelsTest, BonesCarryTheirShapesThroughTheFileAndBack) {
    const auto model = Model::FromGlb(BakeOne(R"(
part finger shade=#ff0000
  patch $shade 0,0,1 0,1,0
    | 0,0,0

model Arm shadow=1.5
  group scale=2
    bone root
    bone elbow at=1,0,0
    finger on=elbow at=1,0,0 shade=#80402080
    clip rest 3
      grow root 0:1
    clip wave 11
      turn elbow 0:0 10:0,90,0
      move root 0:0 10:0,1,0
)"));
    ASSERT_EQ(model->Clips().size(), 2);
    // The keys run from frame 0 to frame 10, which makes 11 frames.
    EXPECT_EQ(model->Clips()[1].FrameCount, 11);
    EXPECT_FLOAT_EQ(model->ShadowRadius(), 1.5f);

    const Model::Geometry geometry = model->Bake();
    const auto tip = [&](int clip, float seconds) {
        // Positions holds the vertices of one frame after those of another, while Colors has one
        // entry per vertex. Frame times vertex count is therefore the first vertex in that frame.
        return geometry.Positions.at(model->FrameAt(clip, seconds) * geometry.Colors.size());
    };
    // The first corner of the patch is 0,0,1, moved by 1,0,0 and doubled by the group.
    EXPECT_THAT(tip(1, 0), IsNear(Vector3(2, 0, 2)));
    // Second 5/30 is frame 5, halfway. The elbow sits at 2,0,0 and has turned by 45 degrees, which
    // swings the corner's offset of 0,0,2 to √2,0,√2; the root has risen by 0.5, doubled to 1.
    EXPECT_THAT(tip(1, 5 / 30.0f), IsNear(Vector3(2 + std::sqrt(2), 1, std::sqrt(2))));
    // Long after its end the clip holds its last frame: a turn of 90 degrees and a full rise.
    EXPECT_THAT(tip(1, 99), IsNear(Vector3(4, 2, 0)));
    EXPECT_THAT(geometry.Colors[0], IsNear(Color(128, 64, 32, 128) / 255.0f));
}

TEST(ModelsTest, ClosedShapesFaceOutwardAlsoInAMirror) {
    for (const char* shape : {"box #ffffff 2 at=0,-1,0 cap=both", "loft sides=5 shading=smooth #ffffff -1/0 0/1 1/0",
                              "tube sides=6 cap=both #ffffff -1,0,0/1 1,0,0/1"}) {
        const Figure figure = Sculpt(ParseScript(fmt::format("model M\n mirror\n  {}", shape), "test.model")).at(0);
        const Mesh& mesh = figure.Lit;
        // An empty mesh would get through the loop below without a single check.
        ASSERT_FALSE(mesh.Indices.empty());
        for (std::size_t i = 0; i < mesh.Indices.size(); i += 3) {
            const Vertex& a = mesh.Vertices[mesh.Indices[i]];
            const Vector3 winding = glm::cross(mesh.Vertices[mesh.Indices[i + 1]].Position - a.Position,
                                               mesh.Vertices[mesh.Indices[i + 2]].Position - a.Position);
            // The shapes surround the origin, so the position of a corner points outward.
            // Mirroring reverses the winding of a triangle, and unless the sculptor turns it back,
            // this product becomes negative.
            EXPECT_GT(glm::dot(winding, a.Position), 0) << shape;
            EXPECT_GT(glm::dot(a.Normal, a.Position), 0) << shape;
        }
    }
}

TEST(ModelsTest, AFaultNamesItsLine) {
    for (const auto& [line, message] : {std::pair{"teapot", "no part \"teapot\""},
                                        {"box $missing 1", "$missing is not set"},
                                        {"box #ffffff 1,x,1", "not a list of numbers"},
                                        {"box #ffffff 1 on=tail", "no bone \"tail\""},
                                        {"loft #ffffff 0/1", "two points"},
                                        {"again", "uses itself"}}) {
        // The tested line is the fourth. The part that uses itself does no harm until a model uses
        // it, so the other cases reach their own faults.
        const std::string source = fmt::format("part again\n  again\nmodel M\n  {}", line);
        EXPECT_THAT([&] { BakeOne(source); },
                    ThrowsMessage<engine::Error>(::testing::AllOf(HasSubstr("test.model:4"), HasSubstr(message))));
    }
}

TEST(ModelsTest, ADamagedFileIsRefused) {
    const std::string file = BakeOne("model M\n  box #ffffff 1");
    EXPECT_THROW((void)Model::FromGlb("rubbish"), engine::Error);
    EXPECT_THROW((void)Model::FromGlb(file.substr(0, file.size() / 2)), engine::Error);

    std::string overlong = file;
    // The new text is as long as the old one, so the lengths and offsets in the file still hold
    // and just the counts claim more than there is.
    overlong.replace(overlong.find("\"count\":20"), 10, "\"count\":99");
    overlong.replace(overlong.rfind("\"count\":20"), 10, "\"count\":99");
    EXPECT_THROW((void)Model::FromGlb(overlong)->Bake(), engine::Error);
}

}  // namespace
}  // namespace bake::models
