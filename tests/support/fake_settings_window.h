#pragma once

// The settings part of a new window without a display: the document, the message list, a disabled
// Save and the 28 controls.

#include "settings/headless_controls.h"

struct SettingsWindowTexts {
    TStringList text;
    TStringList messages;
    HeadlessControl saveButton;
};

struct FakeSettingsWindow : SettingsWindowTexts, HeadlessSettingControls {
    explicit FakeSettingsWindow(const Ranges& ranges = TableRanges())
        : HeadlessSettingControls(text, messages, saveButton, ranges) {
        saveButton.SetEnabled(false);
    }
};
