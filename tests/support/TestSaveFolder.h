#pragma once
#include <filesystem>

#include "game/persistence/DataScript.h"

// The test binary's private save folder (persistence_test_folder.cpp): emptied before each test,
// with a storage on it put in place for each test.
std::filesystem::path TestSaveFolder();

inline std::filesystem::path TestSavePath() { return TestSaveFolder() / DataScript::kFileName; }
