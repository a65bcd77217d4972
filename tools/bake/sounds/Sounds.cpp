/*
 * Plans one job for each sound, which builds a score from the orchestra and the sound's own text,
 * mixes it to stereo and writes it encoded.
 */
#include "bake/sounds/Sounds.h"

#include "bake/sounds/Encode.h"
#include "bake/sounds/Mixdown.h"
#include "bake/sounds/Score.h"

namespace bake {

void PlanSounds(Plan& plan) {
    const Path orchestra = plan.Source("sounds/orchestra.txt");
    for (const Path& source : plan.Sources("sounds", ".sound")) {
        const std::string name = source.stem().string();
        const std::vector<Path> inputs{orchestra, source};
        plan.Add({name, inputs, [name, inputs](Output& output) {
                      sounds::Score score;
                      // Both texts add to one score, the orchestra first, so that the sound's text
                      // meets a score that already holds what the orchestra says.
                      for (const Path& input : inputs) ReadScore(input.filename().string(), ReadSource(input), score);
                      const sounds::Stereo sound = Mixdown(score);
                      output.Write("Sounds/" + name + (score.isWav ? ".wav" : ".mp3"),
                                   score.isWav ? EncodeWav(sound) : EncodeMp3(sound));
                  }});
    }
}

}  // namespace bake
