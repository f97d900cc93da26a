/*
 * Refuses spellings that the voices cannot read, then has text2wave or espeak-ng speak the line
 * into a scratch file and reads that back as a wave.
 */
#include "bake/sound/speech.h"

#include <algorithm>

#include "bake/files.h"
#include "bake/sound/command.h"

namespace Bake {
namespace {

// In UTF-8 the common kanji, and nothing else in Japanese, begin with these bytes.
bool HasKanji(const std::string& text) {
    // 語 is E8 AA 9E and counts, while か begins with E3. Continuation bytes end at BF, so they
    // cannot be mistaken for kanji.
    return std::any_of(text.begin(), text.end(),
                       [](unsigned char byte) { return byte >= 0xE4 && byte <= 0xE9; });
}

bool HasVowelMarks(const std::string& text) {
    // One short vowel mark anywhere is enough; the text is not checked word by word.
    const auto marks = {"\u064E", "\u064F", "\u0650"};
    return std::any_of(marks.begin(), marks.end(),
                       [&](auto mark) { return text.find(mark) != std::string::npos; });
}

}  // namespace

Wave Speak(const std::string& text, const Language& language) {
    if (language.name == "japanese" && HasKanji(text)) throw Error("write Japanese in kana only");
    if (language.name == "arabic" && !HasVowelMarks(text)) throw Error("write Arabic with vowel marks");

    const ScratchFolder scratch;
    const auto file = scratch.Path() / "speech.wav";
    if (language.voice.empty()) {
        const auto script = scratch.Path() / "line.txt";
        WriteFile(script, text);
        RunCommand({"text2wave", "-eval", "(voice_cmu_us_slt_arctic_hts)", script, "-o", file});
    } else {
        const std::string voice = std::string(language.voice) + "+f3";
        // The "--" keeps a text that begins with a dash from being read as an option.
        RunCommand({"espeak-ng", "-v", voice, "-s", "145", "-p", "58", "-a", "70", "-w", file, "--", text});
    }
    return ReadWave(file);
}

}  // namespace Bake
