#pragma once

#include <array>
#include <map>
#include <string>

// What the virtual printer takes from the installed model's settings file so
// that the board it pretends to be matches the machine the program is set up
// for: the head arrangement, head temperatures and voltages, and the board's
// own values. Missing keys keep the defaults below (a plausible four-head
// machine), so a partial or absent file still gives a working board.
struct ModelSettings
{
    static constexpr int kMaxHeads = 16;
    static constexpr int kMaxPieces = 16;
    static constexpr int kMaxRows = 4;

    std::string sourcePath; // empty: defaults only

    int piecesPerHead = 4;
    int headRows = 2;
    int colorNum = 4;
    int whiteNum = 1;
    int varnishNum = 1;

    std::array<double, 20> temperatureSet {};
    std::array<double, 64> voltage {};
    std::array<double, 64> voltageBase {};

    int encoder = 1;
    int groupNum = 1;
    int bitFlag = 0x200;
    double maxOffsetPos = 0.0;
    double doubleYRatio = 1.0;
    int correctOffset = 0;

    ModelSettings();

    // Reads path; false when it cannot be opened or is not a regular file
    // (the defaults stay).
    bool load(const std::string &path);

    // The first "ini/<model>/printerH0.ini" below appDir, in name order;
    // empty when there is none.
    static std::string findInstalled(const std::string &appDir);
};
