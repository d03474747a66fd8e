#pragma once

// Object templates of the game scene, registered by path.
void RegisterGameTemplates();
void RegisterPieceTemplates();
void RegisterBeltTemplates();
void RegisterBoxTemplates();
void RegisterDropTemplates();
void RegisterEffectTemplates();
void RegisterAchievementTemplates();
void RegisterAchievementMenuTemplates();
void RegisterPauseTemplates();
void RegisterGameOverTemplates();

// Particle storage for the game's one large effect, the board's explosion at game over, set aside
// while the scene loads so that its frame does not wait on the heap.
void StockGameEffectStorage();
