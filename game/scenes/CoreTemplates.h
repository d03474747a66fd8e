#pragma once

// Templates every scene may use: the one-shot sound object and the music player.
void RegisterCoreTemplates();
