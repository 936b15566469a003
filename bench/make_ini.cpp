// Writes an invented engine ini of a chosen size or line count, and the bytes the benchmark
// pipeline must leave behind: every switch stored as True rewritten as TRUE by the first
// reading, then Bloom switched off.
//
//   make_ini --bytes N|--lines N [--line-bytes L] <input.ini> <expected.ini>
//
// Filler sections stand between the head and the graphics section, so the 28 keys sit near the
// end of every file: the worst case for a lookup that scans from the first line. Their lines take
// about 100 bytes each, or exactly L bytes with their CR LF when asked (L from 12 to 100): a file of
// short lines has the most lines for its size.

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

struct Line {
    std::string input;
    std::string expected;
};

std::vector<Line> HeadLines() {
    std::vector<std::string> text = {
        "[Studio.Folders]",
        "ScratchSizeMB=512",
        "ScratchDir=../Scratch",
        "ScratchSuffix=.tmp",
        "AlbumDir=../Albums",
        "LibraryRoot=../Library",
        "Notebooks=Sketches,Letters,Recipes,Journeys",
        "Shelf=../Library/Books/*.vol",
        "Shelf=../Library/Atlases/*.map",
        "Shelf=../Library/Songs/*.snd",
        "Shelf=../Library/Tunes/*.mus",
        "WelcomeCard=Cards/Prism.img",
        "",
        "[Studio.Fetching]",
        "MaxPendingFetches=64",
        "FetchPoolMB=256",
        "WarmUpAtOpen=False",
        "FetchSliceMs=5",
        "",
        "[Canvas.Surface]",
        "Easel=0",
        "SpareSheets=2",
        "InkBits=32",
        "LayerBits=24",
        "SmoothingPasses=4",
        "Warmth=1.000000",
        "Lightness=0.500000",
        "Crispness=0.500000",
        "SwatchCacheFile=../Scratch/Swatches.bin",
        "",
        "[Canvas.Finish]",
        "Varnish=Satin",
        "PaperTone=Ivory",
        "GlazeMin=0.250000",
        "GlazeMax=4.000000",
        "EdgeSoftness=0.100000",
        "",
        "[Sound.Board]",
        "Voices=48",
        "SampleRateHz=48000",
        "OverallLevel=0.800000",
        "TuneLevel=0.600000",
        "ChimeLevel=0.900000",
        "SpeechLevel=1.000000",
        "AddEcho=True",
        "SpeakerPair=Stereo",
        "",
        "[Post.Office]",
        "WaitSeconds=15.0",
        "FirstWaitSeconds=30.0",
        "MaxLettersPerDay=25000",
        "MaxParcelsPerDay=10000",
        "RoundsPerHour=30",
        "LocalRoundsPerHour=35",
        "AcceptParcels=True",
        "",
        "[Post.Directory]",
        "DirectoryHost=listing.example.invalid",
        "DirectoryPort=27900",
        "RefreshSeconds=60",
        "PinnedCount=0",
        "",
        "[Pointer.Feel]",
        "Glide=2.500000",
        "FlipWheel=False",
        "Steady=True",
        "TapGapSeconds=0.250000",
        "",
        "[Palette.Swatches]",
    };
    // Seven shades of seven colours: 49 lines, as many as a long list of named entries.
    const char* shades[] = {"Pale", "Light", "Soft", "Plain", "Deep", "Dark", "Dusky"};
    const char* colours[] = {"Red", "Orange", "Yellow", "Green", "Blue", "Indigo", "Violet"};
    for (int shade = 0; shade < 7; ++shade)
        for (int colour = 0; colour < 7; ++colour)
            text.push_back(std::string("Swatch") + shades[shade] + colours[colour] + "=" + shades[shade] + " " +
                           colours[colour]);
    text.push_back("");
    for (int page = 0; page < 12; ++page) {
        text.push_back("[Album.Page" + std::to_string(page) + "]");
        text.push_back("Title=Page" + std::to_string(page));
        text.push_back("Frame=Oak" + std::to_string(page % 4));
        text.push_back("Side=" + std::to_string(page % 2));
        text.push_back("Sticker=" + std::to_string(page % 7));
        text.push_back("StickerScale=1.000000");
        text.push_back("Margin=" + std::to_string(85 + page));
        text.push_back("");
    }
    std::vector<Line> lines;
    for (auto& t : text) lines.push_back({t, t});
    return lines;
}

// One ~100-byte line of a filler section, as long lists of file paths look.
std::string FillerLine(long section, int entry) {
    const std::string set = std::to_string(section);
    const std::string id = std::to_string(entry);
    return "Entry" + id + "=Drawings/Countryside/Box" + set + "/Drawing" + id + "Colours.pic,Drawings/Box" + set +
           "/Drawing" + id + "Hatchings.pic";
}

// A filler line of exactly size bytes (without its break): the same kind of line, cut or padded.
std::string ShortFillerLine(long section, int entry, std::size_t size) {
    std::string line = "Entry" + std::to_string(entry) + "=Box" + std::to_string(section) + "/Sketch.pic";
    line.resize(size, 'x');
    return line;
}

struct Setting {
    std::string key;
    std::string value;
    bool isSwitch;
};

std::vector<Line> TailLines() {
    // The 28 known keys in an order of their own, mixed with keys the program does not know; QualityBloom
    // stands before Bloom so that a name test by substring would find the wrong line.
    const std::vector<Setting> settings = {
        {"Wide", "1920", false},
        {"Tall", "1080", false},
        {"Sharpness", "100", false},
        {"Fullscreen", "True", true},
        {"UseVsync", "False", true},
        {"bSmoothFrameRate", "True", true},
        {"LowestPace", "22", false},
        {"HighestPace", "62", false},
        {"OneFrameThreadLag", "True", true},
        {"DetailMode", "2", false},
        {"SkeletalMeshLODBias", "0", false},
        {"ParticleLODBias", "0", false},
        {"StaticDecals", "True", true},
        {"DynamicDecals", "True", true},
        {"OnlyStreamInTextures", "False", true},
        {"EnableHighPolyChars", "True", true},
        {"Trilinear", "True", true},
        {"MaxAnisotropy", "4", false},
        {"SpeedTreeLeaves", "True", true},
        {"SpeedTreeFronds", "True", true},
        {"DynamicLights", "True", true},
        {"DynamicShadows", "True", true},
        {"CompositeDynamicLights", "False", true},
        {"DirectionalLightmaps", "True", true},
        {"ShadowFilterQualityBias", "0", false},
        {"ShadeGrain", "2.000000", false},
        {"MotionBlur", "False", true},
        {"DepthOfField", "True", true},
        {"QualityBloom", "True", true},
        {"Bloom", "True", true},
        {"Distortion", "True", true},
        {"DropParticleDistortion", "False", true},
        {"LensFlares", "True", true},
        {"FogVolumes", "True", true},
        {"FinishScale", "1.000000", false},
    };
    std::vector<Line> lines;
    lines.push_back({"[Picture.QualityLevels]", "[Picture.QualityLevels]"});
    for (const auto& s : settings) {
        const std::string in = s.key + "=" + s.value;
        std::string out = in;
        if (s.key == "Bloom")
            out = "Bloom=FALSE";
        else if (s.isSwitch && s.value == "True")
            out = s.key + "=TRUE";
        lines.push_back({in, out});
    }
    for (const char* t : {"", "[Picture.History]", "LastCheckScore=0", "FoundByProbe=False", ""})
        lines.push_back({t, t});
    return lines;
}

}  // namespace

int main(int argc, char** argv) {
    const bool lineBytesGiven = argc == 7 && std::string(argv[3]) == "--line-bytes";
    const long long lineBytes = lineBytesGiven ? std::atoll(argv[4]) : 0;
    if ((argc != 5 && !lineBytesGiven) || (std::string(argv[1]) != "--bytes" && std::string(argv[1]) != "--lines") ||
        (lineBytesGiven && (lineBytes < 12 || lineBytes > 100))) {
        std::cerr << "usage: make_ini --bytes N|--lines N [--line-bytes 12..100] input.ini expected.ini\n";
        return 2;
    }
    const bool byLines = std::string(argv[1]) == "--lines";
    const long long target = std::atoll(argv[2]);
    std::ofstream input(argv[argc - 2], std::ios::binary);
    std::ofstream expected(argv[argc - 1], std::ios::binary);
    long long bytes = 0, count = 0;
    auto put = [&](const std::string& in, const std::string& out) {
        input << in << "\r\n";
        expected << out << "\r\n";
        bytes += static_cast<long long>(in.size()) + 2;
        ++count;
    };

    const std::vector<Line> head = HeadLines();
    const std::vector<Line> tail = TailLines();
    long long tailBytes = 0;
    for (const auto& l : tail) tailBytes += static_cast<long long>(l.input.size()) + 2;
    const long long tailCount = static_cast<long long>(tail.size());

    for (const auto& l : head) put(l.input, l.expected);
    auto room = [&] { return byLines ? count + tailCount < target : bytes + tailBytes < target; };
    for (long section = 0; room(); ++section) {
        const std::string name = "[Archive.Box" + std::to_string(section) + "]";
        put(name, name);
        for (int entry = 0; entry < 1000 && room(); ++entry) {
            const std::string line = lineBytesGiven
                                         ? ShortFillerLine(section, entry, static_cast<std::size_t>(lineBytes - 2))
                                         : FillerLine(section, entry);
            put(line, line);
        }
    }
    long long bloomLine = 0;
    for (const auto& l : tail) {
        if (l.input.rfind("Bloom=", 0) == 0) bloomLine = count + 1;
        put(l.input, l.expected);
    }
    input.close();
    expected.close();
    if (!input || !expected) {
        std::cerr << "make_ini: cannot write the files\n";
        return 1;
    }
    // One line for the script: bytes, lines, and the 1-based line of Bloom.
    std::printf("%lld %lld %lld\n", bytes, count, bloomLine);
    return 0;
}
