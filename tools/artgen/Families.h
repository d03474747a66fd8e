#pragma once

class AssetWriter;

// Each family draws one group of assets; main.cpp runs them in order.
void DrawBackgroundArt(AssetWriter& out);
void DrawBoardArt(AssetWriter& out);
void DrawSpaceArt(AssetWriter& out);
void DrawBannerArt(AssetWriter& out);
void DrawParticleArt(AssetWriter& out);
void DrawTestArt(AssetWriter& out);
void DrawSounds(AssetWriter& out);
void DrawTileArt(AssetWriter& out);
void DrawTileFaceArt(AssetWriter& out);
void DrawBeltArt(AssetWriter& out);
void DrawOpenerArt(AssetWriter& out);
void DrawInGameSounds(AssetWriter& out);
void DrawMusic(AssetWriter& out);
void DrawBoxArt(AssetWriter& out);
void DrawStageArt(AssetWriter& out);
void DrawActionBannerArt(AssetWriter& out);
void DrawFizzyCircleArt(AssetWriter& out);
void DrawSmashParticleArt(AssetWriter& out);
void DrawDropButtonArt(AssetWriter& out);
void DrawPauseArt(AssetWriter& out);
void DrawTransitionArt(AssetWriter& out);
void DrawNameEntryArt(AssetWriter& out);
void DrawObjectiveArt(AssetWriter& out);
void DrawAchievementArt(AssetWriter& out);
void DrawGameOverArt(AssetWriter& out);
void DrawQuickMessageArt(AssetWriter& out);
void DrawTutorialHandArt(AssetWriter& out);
void DrawTitleArt(AssetWriter& out);
void DrawTravelArt(AssetWriter& out);
void DrawMenuButtonArt(AssetWriter& out);
void DrawCosmeticArt(AssetWriter& out);
void DrawLeaderboardArt(AssetWriter& out);
