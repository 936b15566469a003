// Writes an invented engine ini of a chosen size or line count, and the bytes the benchmark
// pipeline must leave behind: every switch stored as True rewritten as TRUE by the first
// reading, then Bloom switched off.
//
//   make_ini --bytes N|--lines N <input.ini> <expected.ini>
//
// Filler sections stand between the head and the graphics section, so the 28 keys sit near the
// end of every file: the worst case for a lookup that scans from the first line.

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
        "[Runtime.Core]",
        "WorkingSetMB=512",
        "CachePath=../Cache",
        "CacheExtension=.cch",
        "SavePath=../Saves",
        "ContentRoot=../Content",
        "ScriptPackages=CoreScript,WorldScript,MenuScript,NetScript",
        "Paths=../Content/Packages/*.pak",
        "Paths=../Content/Maps/*.map",
        "Paths=../Content/Sounds/*.snd",
        "Paths=../Content/Music/*.mus",
        "StartupLogo=Splash/Prism.img",
        "",
        "[Runtime.Loader]",
        "MaxStreamingRequests=64",
        "StreamingPoolMB=256",
        "PreloadMapsOnStart=False",
        "AsyncLoadSliceMs=5",
        "",
        "[Render.Device]",
        "Adapter=0",
        "BackBufferCount=2",
        "ColorBits=32",
        "DepthBits=24",
        "MultiSampleCount=4",
        "GammaRamp=1.000000",
        "Brightness=0.500000",
        "Contrast=0.500000",
        "ShaderCacheFile=../Cache/Shaders.bin",
        "",
        "[Render.Postprocess]",
        "ChainName=Default",
        "ToneCurve=Filmic",
        "ExposureMin=0.250000",
        "ExposureMax=4.000000",
        "SharpenAmount=0.100000",
        "",
        "[Audio.Mixer]",
        "Channels=48",
        "OutputRate=48000",
        "MasterVolume=0.800000",
        "MusicVolume=0.600000",
        "EffectsVolume=0.900000",
        "VoiceVolume=1.000000",
        "UseReverb=True",
        "SpeakerLayout=Stereo",
        "",
        "[Net.Driver]",
        "ConnectTimeout=15.0",
        "InitialTimeout=30.0",
        "MaxClientRate=25000",
        "MaxInternetClientRate=10000",
        "NetTickRate=30",
        "LanTickRate=35",
        "AllowDownloads=True",
        "",
        "[Net.Browser]",
        "MasterServer=listing.example.invalid",
        "MasterPort=27900",
        "RefreshSeconds=60",
        "FavouriteCount=0",
        "",
        "[Input.Settings]",
        "MouseSensitivity=2.500000",
        "InvertMouse=False",
        "MouseSmoothing=True",
        "DoubleClickTime=0.250000",
        "",
        "[Input.Bindings]",
    };
    const char* keys[] = {"Escape", "Tab",   "Enter", "Space", "LeftMouse", "RightMouse", "MiddleMouse",
                          "W",      "A",     "S",     "D",     "Q",         "E",          "R",
                          "F",      "G",     "C",     "V",     "Z",         "X",          "One",
                          "Two",    "Three", "Four",  "Five",  "Six",       "Seven",      "Eight",
                          "Nine",   "Zero",  "F1",    "F2",    "F3",        "F4",         "F5",
                          "F6",     "F7",    "F8",    "F9",    "F10",       "F11",        "F12",
                          "Up",     "Down",  "Left",  "Right", "Shift",     "Ctrl",       "Alt"};
    const char* actions[] = {"ShowMenu", "ShowScores", "Talk",     "Jump",     "Fire",    "AltFire",  "NextWeapon",
                             "MoveForward", "StrafeLeft", "MoveBack", "StrafeRight", "LeanLeft", "LeanRight", "Reload",
                             "Use",      "Throw",    "Crouch",   "Voice",    "Zoom",    "Melee",    "SwitchWeapon 1",
                             "SwitchWeapon 2", "SwitchWeapon 3", "SwitchWeapon 4", "SwitchWeapon 5", "SwitchWeapon 6",
                             "SwitchWeapon 7", "SwitchWeapon 8", "SwitchWeapon 9", "SwitchWeapon 10", "ShowHelp",
                             "QuickSave", "ShowMap",  "Screenshot", "ToggleHud", "ShowStats", "ToggleChat",
                             "QuickLoad", "ShowConsole", "ShowLog", "ToggleWindowed", "Quit", "MoveForward",
                             "MoveBack", "TurnLeft", "TurnRight", "Walking", "Duck", "Speech"};
    static_assert(sizeof keys / sizeof *keys == sizeof actions / sizeof *actions);
    for (std::size_t i = 0; i < sizeof keys / sizeof *keys; ++i)
        text.push_back(std::string("Key") + keys[i] + "=" + actions[i]);
    text.push_back("");
    for (int slot = 0; slot < 12; ++slot) {
        text.push_back("[Menu.Profile" + std::to_string(slot) + "]");
        text.push_back("Name=Player" + std::to_string(slot));
        text.push_back("Character=Scout" + std::to_string(slot % 4));
        text.push_back("Team=" + std::to_string(slot % 2));
        text.push_back("Crosshair=" + std::to_string(slot % 7));
        text.push_back("CrosshairScale=1.000000");
        text.push_back("FieldOfView=" + std::to_string(85 + slot));
        text.push_back("");
    }
    std::vector<Line> lines;
    for (auto& t : text) lines.push_back({t, t});
    return lines;
}

// One ~100-byte line of a filler section, as long lists of content paths look.
std::string FillerLine(long section, int entry) {
    const std::string set = std::to_string(section);
    const std::string id = std::to_string(entry);
    return "Asset" + id + "=Textures/Environment/Set" + set + "/Surface" + id + "Diffuse.tex,Textures/Set" + set +
           "/Surface" + id + "NormalMap.tex";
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
        {"ResX", "1920", false},
        {"ResY", "1080", false},
        {"ScreenPercentage", "100", false},
        {"Fullscreen", "True", true},
        {"UseVsync", "False", true},
        {"bSmoothFrameRate", "True", true},
        {"MinSmoothedFrameRate", "22", false},
        {"MaxSmoothedFrameRate", "62", false},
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
        {"ShadowTexelsPerPixel", "2.000000", false},
        {"MotionBlur", "False", true},
        {"DepthOfField", "True", true},
        {"QualityBloom", "True", true},
        {"Bloom", "True", true},
        {"Distortion", "True", true},
        {"DropParticleDistortion", "False", true},
        {"LensFlares", "True", true},
        {"FogVolumes", "True", true},
        {"TextureDetailScale", "1.000000", false},
    };
    std::vector<Line> lines;
    lines.push_back({"[Render.SystemSettings]", "[Render.SystemSettings]"});
    for (const auto& s : settings) {
        const std::string in = s.key + "=" + s.value;
        std::string out = in;
        if (s.key == "Bloom")
            out = "Bloom=FALSE";
        else if (s.isSwitch && s.value == "True")
            out = s.key + "=TRUE";
        lines.push_back({in, out});
    }
    for (const char* t : {"", "[Render.Compatibility]", "LastBenchmarkScore=0", "AutoDetected=False", ""})
        lines.push_back({t, t});
    return lines;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5 || (std::string(argv[1]) != "--bytes" && std::string(argv[1]) != "--lines")) {
        std::cerr << "usage: make_ini --bytes N|--lines N input.ini expected.ini\n";
        return 2;
    }
    const bool byLines = std::string(argv[1]) == "--lines";
    const long long target = std::atoll(argv[2]);
    std::ofstream input(argv[3], std::ios::binary);
    std::ofstream expected(argv[4], std::ios::binary);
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
        const std::string name = "[Content.Set" + std::to_string(section) + "]";
        put(name, name);
        for (int entry = 0; entry < 1000 && room(); ++entry) {
            const std::string line = FillerLine(section, entry);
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
