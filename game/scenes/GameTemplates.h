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
