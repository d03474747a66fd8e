#pragma once
#include <array>
#include <string>

// Every asset and object-template path there is, by kind. The game loads and creates by these
// names and tools/artgen writes each asset under them, so neither side can name a file the other
// does not know. Sprites are PNGs ("Sprites/A/Name" -> Name.png), sprite sets folders of PNGs in
// name order, clips WAVs, clip sets folders of WAVs numbered 00, 01, ...
namespace AssetNames {

namespace Sprites {
inline constexpr const char* FixBanner = "Sprites/UIStuff/FixBanner";
inline constexpr const char* ClassicUISingle = "Sprites/UIStuff/NewUIStuff/ClassicUISingle";
inline constexpr const char* ClassicUIDouble = "Sprites/UIStuff/NewUIStuff/ClassicUIDouble";
inline constexpr const char* RotateAreaSingle = "Sprites/UIStuff/RotateAreaSprites/Single";
inline constexpr const char* RotateAreaDouble = "Sprites/UIStuff/RotateAreaSprites/Double";
inline constexpr const char* WunnyBoxSprite = "Sprites/BoxSprites/WunnyBoxSprite";
inline constexpr const char* HeldTileOutline = "Sprites/BoxSprites/HeldTileOutline";
inline constexpr const char* BreakyBoxSprite = "Sprites/BoxSprites/BreakyBoxSprite";
inline constexpr const char* GhostyBoxSprite = "Sprites/BoxSprites/GhostyBoxSprite";
// The dulled value face; it lies in the folder of the classic faces, after them in name order.
inline constexpr const char* DarkenedValueFace = "Sprites/BoxSprites/BoxValueSpritesFilled64/ValueSpritesFilled73";
inline constexpr const char* AchievementCompletePanel = "Sprites/ObjectiveSprites/AchievementCompletePanel";
inline constexpr const char* AchievementsCompleteButton =
    "Sprites/ClassicSprites/Achievement/AchievementsCompleteButton";
// The achievement menu: a collected star, the star badge, the progress bar (drawn sliced, from its
// left end) and the scroll indicator's track and knob.
inline constexpr const char* AchievementStar = "Sprites/ClassicSprites/Achievement/Star";
inline constexpr const char* AchievementRankBadge = "Sprites/ClassicSprites/Achievement/RankBadge";
inline constexpr const char* AchievementProgressBarBase = "Sprites/ClassicSprites/Achievement/ProgressBarBase";
inline constexpr const char* AchievementProgressBarFill = "Sprites/ClassicSprites/Achievement/ProgressBarFill";
inline constexpr const char* AchievementScrollTrack = "Sprites/ClassicSprites/Achievement/ScrollTrack";
inline constexpr const char* AchievementScrollKnob = "Sprites/ClassicSprites/Achievement/ScrollKnob";
inline constexpr const char* GameOverTab = "Sprites/UIStuff/GameOver/Tab";
inline constexpr const char* YourScore = "Sprites/UIStuff/GameOver/YourScore";
inline constexpr const char* ContinueMenuPanel = "Sprites/UIStuff/ContinueMenuPanel";
inline constexpr const char* ContinueAdBadge = "Sprites/UIStuff/ContinueAdBadge";
inline constexpr const char* PauseMenuPanel = "Sprites/UIStuff/PauseMenuPanel";
// Under and over the pause menu's tinted button caps: their shadows, and each one's gloss, rim
// and icon.
inline constexpr const char* PauseMenuButtonShadows = "Sprites/UIStuff/PauseMenu/ButtonShadows";
inline constexpr const char* PauseResumeButtonFinish = "Sprites/UIStuff/PauseMenu/ResumeFinish";
inline constexpr const char* PauseMenuButtonFinish = "Sprites/UIStuff/PauseMenu/BackToMenuFinish";
// Beside the game's backdrops in wide windows: the stage without its moon or sun.
inline constexpr const char* BackgroundBasicWing = "Sprites/CrateluneSprites/BackgroundWings/Basic";
inline constexpr const char* BackgroundHundredShapesWing = "Sprites/CrateluneSprites/BackgroundWings/HundredShapes";
inline constexpr const char* BackgroundStandardWing = "Sprites/CrateluneSprites/BackgroundWings/Standard";
inline constexpr const char* BackgroundPracticeWing = "Sprites/CrateluneSprites/BackgroundWings/Practice";
inline constexpr const char* NameEntryPanel = "Sprites/UIStuff/NameEntry/Panel";
inline constexpr const char* NameEntryField = "Sprites/UIStuff/NameEntry/Field";
inline constexpr const char* NameEntryButton = "Sprites/UIStuff/NameEntry/Button";
inline constexpr const char* TestAdBackdrop = "Sprites/UIStuff/TestAd/Backdrop";
inline constexpr const char* TestAdButton = "Sprites/UIStuff/TestAd/Button";
// The quick message's speech box, drawn sliced to fit its text.
inline constexpr const char* QuickMessageBox = "Sprites/ClassicSprites/QuickMessage/Box";
// The menu's title: the plate behind the lettering, and the plain lettering.
inline constexpr const char* TitleBackground = "Sprites/Title/MenuTitle/Background";
inline constexpr const char* TitleLettering = "Sprites/Title/MenuTitle/Lettering";
// The statistics and credits box, sliced to the size it unfolds to.
inline constexpr const char* InfoBoxPanel = "Sprites/UIStuff/InfoBox/Panel";
inline constexpr const char* CosmeticShowPanel = "Sprites/UIStuff/Cosmetics/Panel";
// The two halves of the wipe between scenes.
inline constexpr const char* ScreenTransitionLeft = "Sprites/UIStuff/ScreenTransition/LeftPanel";
inline constexpr const char* ScreenTransitionRight = "Sprites/UIStuff/ScreenTransition/RightPanel";
// The main menu's watch button: up and pressed.
inline constexpr const char* Glaive7 = "Sprites/ClassicSprites/Glaive7";
inline constexpr const char* Glaive8 = "Sprites/ClassicSprites/Glaive8";
inline constexpr const char* HiscoreBacking = "Sprites/UIStuff/Menu/HiscoreBacking";
// The leaderboard's row holders: rank, name and score plates.
inline constexpr const char* LeaderBoardPositionPlate = "Sprites/UIStuff/LeaderBoard/PositionPlate";
inline constexpr const char* LeaderBoardNamePlate = "Sprites/UIStuff/LeaderBoard/NamePlate";
inline constexpr const char* LeaderBoardScorePlate = "Sprites/UIStuff/LeaderBoard/ScorePlate";
// Particles.
inline constexpr const char* SoftDot = "Sprites/Particles/SoftDot";
inline constexpr const char* Spark = "Sprites/Particles/Spark";
inline constexpr const char* Chunk = "Sprites/Particles/Chunk";
inline constexpr const char* Star = "Sprites/Particles/Star";
inline constexpr const char* Ring = "Sprites/Particles/Ring";
inline constexpr const char* Shard = "Sprites/Particles/Shard";
inline constexpr const char* MergeFlash = "Sprites/Particles/Merge/Flash";
inline constexpr const char* MergePlus = "Sprites/Particles/Merge/Plus";
inline constexpr const char* Skull = "Sprites/Particles/Skull";
inline constexpr const char* Bubble = "Sprites/Particles/Bubble";
inline constexpr const char* WoodenSplinter = "Sprites/Particles/BoxSmash/Wooden/Splinter";
inline constexpr const char* WoodenPlank = "Sprites/Particles/BoxSmash/Wooden/Plank";
inline constexpr const char* WoodenNail = "Sprites/Particles/BoxSmash/Wooden/Nail";
inline constexpr const char* SteelShard = "Sprites/Particles/BoxSmash/Steel/Shard";
inline constexpr const char* SteelRivet = "Sprites/Particles/BoxSmash/Steel/Rivet";
inline constexpr const char* RedChip = "Sprites/Particles/BoxSmash/Red/Chip";
inline constexpr const char* RedGoldFleck = "Sprites/Particles/BoxSmash/Red/GoldFleck";
inline constexpr const char* DiamondShard = "Sprites/Particles/BoxSmash/Diamond/Shard";
inline constexpr const char* DiamondSparkle = "Sprites/Particles/BoxSmash/Diamond/Sparkle";
// The scripted tutorials' hand: raised, and pressed on the screen.
inline constexpr const char* TutorialHandUp = "Sprites/CrateluneSprites/Tutorial/HandUp";
inline constexpr const char* TutorialHandDown = "Sprites/CrateluneSprites/Tutorial/HandDown";
}  // namespace Sprites

namespace SpriteSets {
inline constexpr const char* FizzyCircle = "Sprites/ClassicSprites/FizzyCircle";
inline constexpr const char* NoMoreMoves = "Sprites/ClassicSprites/ActionParticles/NoMoreMoves";
inline constexpr const char* LetsBoxLets = "Sprites/ClassicSprites/LetsBox/LETS";
inline constexpr const char* LetsBoxBox = "Sprites/ClassicSprites/LetsBox/BOX";
inline constexpr const char* LetsBoxClose = "Sprites/ClassicSprites/LetsBox/CLOSE";
// [0] the ordinary tab, [1] the completed one.
inline constexpr const char* AchievementBaseFull = "Sprites/ClassicSprites/Achievement/BaseFull";
// Star bases with room for [0] three, [1] four, [2] five stars.
inline constexpr const char* AchievementEmptyStarBase = "Sprites/ClassicSprites/Achievement/EmptyStarBase";
// The game scene's backdrop by stage, and the practice one.
inline constexpr const char* BackgroundBasic = "Sprites/CrateluneSprites/Backgrounds/Basic";
inline constexpr const char* BackgroundHundredShapes = "Sprites/CrateluneSprites/Backgrounds/HundredShapes";
inline constexpr const char* BackgroundStandard = "Sprites/CrateluneSprites/Backgrounds/Standard";
inline constexpr const char* BackgroundChaos = "Sprites/CrateluneSprites/Backgrounds/Chaos";
inline constexpr const char* BackgroundPractice = "Sprites/CrateluneSprites/Backgrounds/Practice";
// Mask frames of the level change: the old backdrop shows where a frame is opaque.
inline constexpr const char* ScreenTransitionMask = "Sprites/ClassicSprites/ScreenTransition";
// The still night scene.
inline constexpr const char* NightScene = "Sprites/Backgrounds/Basic";
// The main menu's scrolling scenery, far to near: pieces of each layer join seamlessly end to end.
inline constexpr const char* TravelBackSprites = "Sprites/CrateluneSprites/Travel/Back";
inline constexpr const char* TravelMidSprites = "Sprites/CrateluneSprites/Travel/Mid";
inline constexpr const char* TravelPathSprites = "Sprites/CrateluneSprites/Travel/Path";
inline constexpr const char* TravelForeFloorSprites = "Sprites/CrateluneSprites/Travel/ForeFloor";
inline constexpr const char* TravelForeSprites = "Sprites/CrateluneSprites/Travel/Fore";
inline constexpr const char* DefaultBoxSprites64 = "Sprites/BoxSprites/DefaultBoxSprites64";
inline constexpr const char* BrickWallTileSprites = "Sprites/BoxSprites/BrickWallTileSprites";
inline constexpr const char* GlobduleTileSprites = "Sprites/BoxSprites/GlobduleTileSprites";
inline constexpr const char* BoxValueSpritesFilled64 = "Sprites/BoxSprites/BoxValueSpritesFilled64";
inline constexpr const char* BlobduleValueSprites = "Sprites/BoxSprites/BlobduleValueSprites";
inline constexpr const char* MarathonTileValues = "Sprites/BoxSprites/MarathonTileValues";
inline constexpr const char* BlankGreen = "Sprites/SpaceSprites/BlankSprites/Green";
inline constexpr const char* BlankRed = "Sprites/SpaceSprites/BlankSprites/Red";
inline constexpr const char* TickCrossGreen = "Sprites/SpaceSprites/TickCrossSprites/Green";
inline constexpr const char* TickCrossRed = "Sprites/SpaceSprites/TickCrossSprites/Red";
inline constexpr const char* ConveyorBoxSprites = "Sprites/UIStuff/ConveyorBoxSprites";
inline constexpr const char* ConveyorBeltSprites = "Sprites/UIStuff/ConveyorBeltSprites";
inline constexpr const char* WarningSprites = "Sprites/UIStuff/WarningSprites";
inline constexpr const char* GameOverTitleSprites = "Sprites/UIStuff/GameOver/TitleSprites";
inline constexpr const char* TickBoxSprites = "Sprites/ObjectiveSprites/TickBoxSprites";
// Buttons: [0] up, [1] pressed.
inline constexpr const char* BoxDownButtonSprites = "Sprites/Buttons/BoxDownButtonSprites";
inline constexpr const char* EndGameButtonSprites = "Sprites/Buttons/EndGameButtonSprites";
inline constexpr const char* PauseButtonSprites = "Sprites/Buttons/PauseButtonSprites";
inline constexpr const char* PlayFromPracticeButtonSprites = "Sprites/Buttons/PlayFromPracticeButtonSprites";
inline constexpr const char* PauseResumeButtonSprites = "Sprites/Buttons/PauseResumeButtonSprites";
inline constexpr const char* PauseMenuButtonSprites = "Sprites/Buttons/PauseMenuButtonSprites";
inline constexpr const char* ContinueButtonSprites = "Sprites/Buttons/ContinueButtonSprites";
inline constexpr const char* GiveUpButtonSprites = "Sprites/Buttons/GiveUpButtonSprites";
inline constexpr const char* GameOverPlayAgainSprites = "Sprites/Buttons/GameOverPlayAgainSprites";
inline constexpr const char* GameOverMenuSprites = "Sprites/Buttons/GameOverMenuSprites";
// A pointer of the guidance messages, pointing up at no rotation; frames of its nudge.
inline constexpr const char* Arrow = "Sprites/ClassicSprites/Arrow";
// The opening scene's picture: the chest falls onto the lettering, then its lid clicks.
inline constexpr const char* ChestFalling = "Sprites/Title/CrateluneTitle/ChestFalling";
inline constexpr const char* Clicking = "Sprites/Title/CrateluneTitle/Clicking";
// The menu title's effects: a shine across the lettering and its outline drawn round it.
inline constexpr const char* TitleShine = "Sprites/Title/MenuTitle/Shine";
inline constexpr const char* TitleOutLine = "Sprites/Title/MenuTitle/OutLine";
// The main menu's buttons, [0] up and [1] pressed; the switches have a set for each value.
inline constexpr const char* MenuPlaySprites = "Sprites/Buttons/Menu/PlaySprites";
inline constexpr const char* MenuPracticeSprites = "Sprites/Buttons/Menu/PracticeSprites";
inline constexpr const char* MenuHowToPlaySprites = "Sprites/Buttons/Menu/HowToPlaySprites";
inline constexpr const char* MenuModeClassicSprites = "Sprites/Buttons/Menu/ModeClassicSprites";
inline constexpr const char* MenuModeMarathonSprites = "Sprites/Buttons/Menu/ModeMarathonSprites";
inline constexpr const char* MenuMusicOnSprites = "Sprites/Buttons/Menu/MusicOnSprites";
inline constexpr const char* MenuMusicOffSprites = "Sprites/Buttons/Menu/MusicOffSprites";
inline constexpr const char* MenuSFXOnSprites = "Sprites/Buttons/Menu/SFXOnSprites";
inline constexpr const char* MenuSFXOffSprites = "Sprites/Buttons/Menu/SFXOffSprites";
inline constexpr const char* MenuRotationOnSprites = "Sprites/Buttons/Menu/RotationOnSprites";
inline constexpr const char* MenuRotationOffSprites = "Sprites/Buttons/Menu/RotationOffSprites";
inline constexpr const char* MenuLeaderboardSprites = "Sprites/Buttons/Menu/LeaderboardSprites";
inline constexpr const char* MenuInfoSprites = "Sprites/Buttons/Menu/InfoSprites";
inline constexpr const char* MenuAchievementSprites = "Sprites/Buttons/Menu/AchievementSprites";
inline constexpr const char* MenuCosmeticSprites = "Sprites/Buttons/Menu/CosmeticSprites";
inline constexpr const char* MenuCloseSprites = "Sprites/Buttons/Menu/CloseSprites";
inline constexpr const char* CosmeticTileOnSprites = "Sprites/Buttons/Cosmetics/TileOnSprites";
inline constexpr const char* CosmeticTileOffSprites = "Sprites/Buttons/Cosmetics/TileOffSprites";
inline constexpr const char* CosmeticValueOnSprites = "Sprites/Buttons/Cosmetics/ValueOnSprites";
inline constexpr const char* CosmeticValueOffSprites = "Sprites/Buttons/Cosmetics/ValueOffSprites";
inline constexpr const char* CosmeticSpaceOnSprites = "Sprites/Buttons/Cosmetics/SpaceOnSprites";
inline constexpr const char* CosmeticSpaceOffSprites = "Sprites/Buttons/Cosmetics/SpaceOffSprites";
inline constexpr const char* MenuBackSprites = "Sprites/Buttons/Menu/BackSprites";
inline constexpr const char* MenuExitGameSprites = "Sprites/Buttons/Menu/ExitGameSprites";
// A locked button's padlock, swinging further frame by frame.
inline constexpr const char* LockSprites = "Sprites/UIStuff/Menu/LockSprites";
// The leaderboard screen's buttons, up and pressed; the arrows scroll by 10 or 1 places.
inline constexpr const char* LeaderBoardBackSprites = "Sprites/Buttons/LeaderBoard/BackSprites";
inline constexpr const char* LeaderBoardClassicSprites = "Sprites/Buttons/LeaderBoard/ClassicSprites";
inline constexpr const char* LeaderBoardMarathonSprites = "Sprites/Buttons/LeaderBoard/MarathonSprites";
inline constexpr const char* LeaderBoardMyPositionSprites = "Sprites/Buttons/LeaderBoard/MyPositionSprites";
inline constexpr const char* LeaderBoardUpTenSprites = "Sprites/Buttons/LeaderBoard/UpTenSprites";
inline constexpr const char* LeaderBoardUpOneSprites = "Sprites/Buttons/LeaderBoard/UpOneSprites";
inline constexpr const char* LeaderBoardDownOneSprites = "Sprites/Buttons/LeaderBoard/DownOneSprites";
inline constexpr const char* LeaderBoardDownTenSprites = "Sprites/Buttons/LeaderBoard/DownTenSprites";
// Ten numbered frames for the engine's tests.
inline constexpr const char* TestCount10 = "Sprites/Test/Count10";
// The hand's gestures: pressing down to drag, held down while dragging, a tap and a second tap.
inline constexpr const char* TutorialBeginDrag = "Sprites/CrateluneSprites/Tutorial/BeginDrag";
inline constexpr const char* TutorialDrag = "Sprites/CrateluneSprites/Tutorial/Drag";
inline constexpr const char* TutorialTap = "Sprites/CrateluneSprites/Tutorial/Tap";
inline constexpr const char* TutorialSecondTap = "Sprites/CrateluneSprites/Tutorial/SecondTap";
}  // namespace SpriteSets

// The big boxes' frames, one folder per size: ".../MainBigBoxes/4X3Box/BoxAnim" and ".../BoxShine".
namespace BigBoxes {
inline constexpr int SmallestSide = 3;
inline constexpr int LargestSide = 6;
inline constexpr const char* Anim = "BoxAnim";
inline constexpr const char* Shine = "BoxShine";
inline constexpr std::array Parts{Anim, Shine};

inline std::string Set(int width, int height, const char* part) {
    return "Sprites/BoxSprites/MainBigBoxes/" + std::to_string(width) + "X" + std::to_string(height) + "Box/" + part;
}
}  // namespace BigBoxes

namespace Clips {
inline constexpr const char* UIFix = "Sounds/UI/Fix";
inline constexpr const char* UIClick = "Sounds/UI/Click";
inline constexpr const char* ShapePickup = "Sounds/SFX/InGame/ShapePlacement/ShapePickup";
inline constexpr const char* ShapeDrop = "Sounds/SFX/InGame/ShapePlacement/ShapeDrop";
inline constexpr const char* ShapeRotate = "Sounds/SFX/InGame/ShapePlacement/ShapeRotate";
inline constexpr const char* StarCollect = "Sounds/SFX/InGame/ShapePlacement/StarCollect";
inline constexpr const char* MUSMainMenu = "Sounds/Music/MUSMainMenu";
inline constexpr const char* MUSHundredShapes = "Sounds/Music/MUSHundredShapes";
inline constexpr const char* MUSStandard = "Sounds/Music/MUSStandard";
inline constexpr const char* MUSBuddiesMenu = "Sounds/Music/MUSBuddiesMenu";
inline constexpr const char* MUSNitro = "Sounds/Music/MUSNitro";
// A plain tone for the engine's tests.
inline constexpr const char* TestTone440 = "Sounds/Test/Tone440";
}  // namespace Clips

// A folder of `count` clips, numbered 00 to count - 1.
struct ClipSet {
    const char* folder;
    int count;
};

inline std::string ClipInSet(const ClipSet& set, int index) {
    return std::string(set.folder) + "/" + static_cast<char>('0' + index / 10) + static_cast<char>('0' + index % 10);
}

namespace ClipSets {
// By how many boxes the shape built.
inline constexpr ClipSet BoxCreation{"Sounds/SFX/InGame/BoxCreation", 12};
// By tier: 00 diamond, 01 red, 02 steel, 03 wooden.
inline constexpr ClipSet BoxHit{"Sounds/SFX/InGame/BoxHit", 4};
inline constexpr ClipSet BoxSmash{"Sounds/SFX/InGame/BoxSmash", 4};
// The general sounds, by number.
inline constexpr ClipSet ToSort{"Sounds/SFX/InGame/ToSort", 15};
}  // namespace ClipSets

namespace Templates {
inline constexpr const char* QuickSoundGO = "Prefabs/Core/QuickSoundGO";
inline constexpr const char* MusicGO = "Prefabs/Core/MusicGO";
inline constexpr const char* ScreenTransitionerTwoGO = "Prefabs/Core/ScreenTransitionerTwoGO";
inline constexpr const char* BaseGO = "Prefabs/GamePrefabs/BaseGO";
inline constexpr const char* EmptySpaceGO = "Prefabs/GamePrefabs/EmptySpaceGO";
inline constexpr const char* SingleBlockGO = "Prefabs/GamePrefabs/SingleBlockGO";
inline constexpr const char* PlayableShapeGO = "Prefabs/GamePrefabs/PlayableShapeGO";
inline constexpr const char* SpecificShapeRotaterGO = "Prefabs/GamePrefabs/SpecificShapeRotaterGO";
inline constexpr const char* ScoreTextGO = "Prefabs/GamePrefabs/ScoreTextGO";
inline constexpr const char* BigBoxGO = "Prefabs/GamePrefabs/BigBoxes/BigBoxGO";
inline constexpr const char* AchievementCompleteGO = "Prefabs/GamePrefabs/AchievementCompleteGO";
inline constexpr const char* ClassicScoreGO = "Prefabs/GamePrefabs/UIPrefabs/ClassicScoreGO";
inline constexpr const char* ConveyorBeltGO = "Prefabs/GamePrefabs/UIPrefabs/ConveyorBeltGO";
inline constexpr const char* ConveyorBoxGO = "Prefabs/GamePrefabs/UIPrefabs/ConveyorBoxGO";
inline constexpr const char* BaseExplodePE = "Prefabs/GamePrefabs/ParticleEffects/BaseExplodePE";
inline constexpr const char* UpgradeTilePE = "Prefabs/GamePrefabs/ParticleEffects/UpgradeTilePE";
inline constexpr const char* SingleTileLandPE = "Prefabs/GamePrefabs/ParticleEffects/SingleTileLandPE";
inline constexpr const char* SingleTileMultiplierPE = "Prefabs/GamePrefabs/ParticleEffects/SingleTileMultiplierPE";
inline constexpr const char* BoxBurnPE = "Prefabs/GamePrefabs/ParticleEffects/BoxBurnPE";
inline constexpr const char* ConveyorBoxSmashPE = "Prefabs/GamePrefabs/ParticleEffects/ConveyorBoxSmashPE";
inline constexpr const char* SpecialConveyorBoxPESkull =
    "Prefabs/GamePrefabs/ParticleEffects/SpecialConveyorBoxPESkull";
inline constexpr const char* SpecialConveyorBoxPESilverStar =
    "Prefabs/GamePrefabs/ParticleEffects/SpecialConveyorBoxPESilverStar";
inline constexpr const char* SpecialConveyorBoxPEGoldStar =
    "Prefabs/GamePrefabs/ParticleEffects/SpecialConveyorBoxPEGoldStar";
inline constexpr const char* WoodenSmashPE =
    "Prefabs/GamePrefabs/ParticleEffects/BoxSmashParticleEffects/0WoodenSmashPE";
inline constexpr const char* SteelSmashPE = "Prefabs/GamePrefabs/ParticleEffects/BoxSmashParticleEffects/1SteelSmashPE";
inline constexpr const char* RedSmashPE = "Prefabs/GamePrefabs/ParticleEffects/BoxSmashParticleEffects/2RedSmashPE";
inline constexpr const char* DiamondSmashPE =
    "Prefabs/GamePrefabs/ParticleEffects/BoxSmashParticleEffects/3DiamondSmashPE";
inline constexpr const char* FixBannerGO = "Prefabs/CratelunePrefabs/FixBannerGO";
inline constexpr const char* ClassicScreenTransitionGO = "Prefabs/CratelunePrefabs/ClassicScreenTransitionGO";
inline constexpr const char* FizzyCircleGO = "Prefabs/CratelunePrefabs/FizzyCircleGO";
inline constexpr const char* ActionParticleGO = "Prefabs/CratelunePrefabs/ActionParticleGO";
inline constexpr const char* LetsBoxOpener = "Prefabs/CratelunePrefabs/LetsBoxOpener";
inline constexpr const char* LetsPE = "Prefabs/CratelunePrefabs/LetsBoxPEs/LetsPE";
inline constexpr const char* BoxPE = "Prefabs/CratelunePrefabs/LetsBoxPEs/BoxPE";
inline constexpr const char* ClosePE = "Prefabs/CratelunePrefabs/LetsBoxPEs/ClosePE";
inline constexpr const char* PauseGO = "Prefabs/CratelunePrefabs/PauseGO";
inline constexpr const char* PauseMenuGO = "Prefabs/CratelunePrefabs/PauseMenuGO";
inline constexpr const char* PlayFromPracticeGO = "Prefabs/CratelunePrefabs/PlayFromPracticeGO";
inline constexpr const char* CollectAchievementStarPE = "Prefabs/CratelunePrefabs/CollectAchievementStarPE";
inline constexpr const char* GameOverContinueMenuGO = "Prefabs/CratelunePrefabs/GameOverContinueMenuGO";
inline constexpr const char* GameOverScreenGO = "Prefabs/CratelunePrefabs/GameOverScreenGO";
inline constexpr const char* GameOverGameModeGO = "Prefabs/CratelunePrefabs/GameOver/GameOverGameModeGO";
inline constexpr const char* GameOverScoresGO = "Prefabs/CratelunePrefabs/GameOver/GameOverScoresGO";
inline constexpr const char* GameOverHintsGO = "Prefabs/CratelunePrefabs/GameOver/GameOverHintsGO";
inline constexpr const char* GameOverButtonSelectionGO = "Prefabs/CratelunePrefabs/GameOver/GameOverButtonSelectionGO";
inline constexpr const char* GameOverButtonGO = "Prefabs/CratelunePrefabs/GameOver/GameOverButtonGO";
inline constexpr const char* AchievementStarPE = "Prefabs/CratelunePrefabs/GameOver/AchievementStarPE";
inline constexpr const char* HiScorePE = "Prefabs/CratelunePrefabs/GameOver/HiScorePE";
inline constexpr const char* QuickMessageGO = "Prefabs/CratelunePrefabs/QuickMessageGO";
inline constexpr const char* ArrowGO = "Prefabs/CratelunePrefabs/ArrowGO";
inline constexpr const char* TutorialHandGO = "Prefabs/CratelunePrefabs/TutorialHandGO";
inline constexpr const char* BoxDownButtonGO = "Prefabs/CratelunePrefabs/BoxDownButtonGO";
inline constexpr const char* TitleGO = "Prefabs/CratelunePrefabs/TitleGO";
inline constexpr const char* InfoBoxGO = "Prefabs/CratelunePrefabs/InfoBoxGO";
inline constexpr const char* TravelLevelGO = "Prefabs/CratelunePrefabs/TravelLevelGO";
inline constexpr const char* ScrollerGO = "Prefabs/CratelunePrefabs/ScrollerGO";
inline constexpr const char* ClassicPlayButtonGO = "Prefabs/CratelunePrefabs/ClassicPlayButtonGO";
inline constexpr const char* ContinueGameButtonGO = "Prefabs/CratelunePrefabs/ContinueGameButtonGO";
inline constexpr const char* ClassicTutorialButtonGO = "Prefabs/CratelunePrefabs/ClassicTutorialButtonGO";
inline constexpr const char* HowToPlayButtonGO = "Prefabs/CratelunePrefabs/HowToPlayButtonGO";
inline constexpr const char* ClassicAIChillButtonGO = "Prefabs/CratelunePrefabs/ClassicAIChillButtonGO";
inline constexpr const char* GameModeButtonGO = "Prefabs/CratelunePrefabs/GameModeButtonGO";
inline constexpr const char* MusicButtonGO = "Prefabs/CratelunePrefabs/MusicButtonGO";
inline constexpr const char* SFXButtonGO = "Prefabs/CratelunePrefabs/SFXButtonGO";
inline constexpr const char* RotationButtonGO = "Prefabs/CratelunePrefabs/RotationButtonGO";
inline constexpr const char* LeaderBoardButtonGO = "Prefabs/CratelunePrefabs/LeaderBoardButtonGO";
inline constexpr const char* InfoButtonGO = "Prefabs/CratelunePrefabs/InfoButtonGO";
inline constexpr const char* AchievementButtonGO = "Prefabs/CratelunePrefabs/AchievementButtonGO";
inline constexpr const char* CosmeticMenuButtonGO = "Prefabs/CratelunePrefabs/CosmeticMenuButtonGO";
inline constexpr const char* ExitAchievementMenuButtonGO = "Prefabs/CratelunePrefabs/ExitAchievementMenuButtonGO";
inline constexpr const char* ExitCosmeticMenuButtonGO = "Prefabs/CratelunePrefabs/ExitCosmeticMenuButtonGO";
inline constexpr const char* ExitGameButtonGO = "Prefabs/CratelunePrefabs/ExitGameButtonGO";
inline constexpr const char* BackButtonGO = "Prefabs/CratelunePrefabs/BackButtonGO";
inline constexpr const char* ClassicHiscoreGO = "Prefabs/CratelunePrefabs/ClassicHiscoreGO";
inline constexpr const char* LockGO = "Prefabs/CratelunePrefabs/LockGO";
inline constexpr const char* CollectStarForMenuPE = "Prefabs/CratelunePrefabs/CollectStarForMenuPE";
inline constexpr const char* CosmeticShowGO = "Prefabs/CratelunePrefabs/CosmeticShowGO";
inline constexpr const char* AlterCosmeticButtonGO = "Prefabs/CratelunePrefabs/AlterCosmeticButtonGO";
inline constexpr const char* AchievementMenuGO = "Prefabs/CratelunePrefabs/AchievementMenuGO";
inline constexpr const char* AchievementStarGO = "Prefabs/CratelunePrefabs/AchievementStarGO";
inline constexpr const char* CollectStarPE = "Prefabs/CratelunePrefabs/CollectStarPE";
inline constexpr const char* IndividualEntryGO = "Prefabs/CratelunePrefabs/IndividualEntryGO";
inline constexpr const char* LeaderBoardBackButtonGO = "Prefabs/CratelunePrefabs/LeaderBoardBackButtonGO";
inline constexpr const char* CurrentHiscoreButtonGO = "Prefabs/CratelunePrefabs/CurrentHiscoreButtonGO";
inline constexpr const char* MyPositionButtonGO = "Prefabs/CratelunePrefabs/MyPositionButtonGO";
inline constexpr const char* MoveLeaderBoardButtonGO = "Prefabs/CratelunePrefabs/MoveLeaderBoardButtonGO";
}  // namespace Templates

// Everything above, kind by kind, for whoever checks or writes them all.
inline constexpr std::array AllSprites{
    Sprites::FixBanner,
    Sprites::ClassicUISingle,
    Sprites::ClassicUIDouble,
    Sprites::RotateAreaSingle,
    Sprites::RotateAreaDouble,
    Sprites::WunnyBoxSprite,
    Sprites::HeldTileOutline,
    Sprites::BreakyBoxSprite,
    Sprites::GhostyBoxSprite,
    Sprites::DarkenedValueFace,
    Sprites::AchievementCompletePanel,
    Sprites::AchievementsCompleteButton,
    Sprites::AchievementStar,
    Sprites::AchievementRankBadge,
    Sprites::AchievementProgressBarBase,
    Sprites::AchievementProgressBarFill,
    Sprites::AchievementScrollTrack,
    Sprites::AchievementScrollKnob,
    Sprites::GameOverTab,
    Sprites::YourScore,
    Sprites::ContinueMenuPanel,
    Sprites::ContinueAdBadge,
    Sprites::PauseMenuPanel,
    Sprites::PauseMenuButtonShadows,
    Sprites::PauseResumeButtonFinish,
    Sprites::PauseMenuButtonFinish,
    Sprites::BackgroundBasicWing,
    Sprites::BackgroundHundredShapesWing,
    Sprites::BackgroundStandardWing,
    Sprites::BackgroundPracticeWing,
    Sprites::NameEntryPanel,
    Sprites::NameEntryField,
    Sprites::NameEntryButton,
    Sprites::TestAdBackdrop,
    Sprites::TestAdButton,
    Sprites::QuickMessageBox,
    Sprites::TitleBackground,
    Sprites::TitleLettering,
    Sprites::InfoBoxPanel,
    Sprites::CosmeticShowPanel,
    Sprites::ScreenTransitionLeft,
    Sprites::ScreenTransitionRight,
    Sprites::Glaive7,
    Sprites::Glaive8,
    Sprites::HiscoreBacking,
    Sprites::SoftDot,
    Sprites::Spark,
    Sprites::Chunk,
    Sprites::Star,
    Sprites::Ring,
    Sprites::Shard,
    Sprites::MergeFlash,
    Sprites::MergePlus,
    Sprites::Skull,
    Sprites::Bubble,
    Sprites::WoodenSplinter,
    Sprites::WoodenPlank,
    Sprites::WoodenNail,
    Sprites::SteelShard,
    Sprites::SteelRivet,
    Sprites::RedChip,
    Sprites::RedGoldFleck,
    Sprites::DiamondShard,
    Sprites::DiamondSparkle,
    Sprites::LeaderBoardPositionPlate,
    Sprites::LeaderBoardNamePlate,
    Sprites::LeaderBoardScorePlate,
    Sprites::TutorialHandUp,
    Sprites::TutorialHandDown,
};

// The big boxes' sets are not listed: BigBoxes gives them by size.
inline constexpr std::array AllSpriteSets{
    SpriteSets::FizzyCircle,
    SpriteSets::NoMoreMoves,
    SpriteSets::LetsBoxLets,
    SpriteSets::LetsBoxBox,
    SpriteSets::LetsBoxClose,
    SpriteSets::AchievementBaseFull,
    SpriteSets::AchievementEmptyStarBase,
    SpriteSets::BackgroundBasic,
    SpriteSets::BackgroundHundredShapes,
    SpriteSets::BackgroundStandard,
    SpriteSets::BackgroundChaos,
    SpriteSets::BackgroundPractice,
    SpriteSets::ScreenTransitionMask,
    SpriteSets::NightScene,
    SpriteSets::TravelBackSprites,
    SpriteSets::TravelMidSprites,
    SpriteSets::TravelPathSprites,
    SpriteSets::TravelForeFloorSprites,
    SpriteSets::TravelForeSprites,
    SpriteSets::DefaultBoxSprites64,
    SpriteSets::BrickWallTileSprites,
    SpriteSets::GlobduleTileSprites,
    SpriteSets::BoxValueSpritesFilled64,
    SpriteSets::BlobduleValueSprites,
    SpriteSets::MarathonTileValues,
    SpriteSets::BlankGreen,
    SpriteSets::BlankRed,
    SpriteSets::TickCrossGreen,
    SpriteSets::TickCrossRed,
    SpriteSets::ConveyorBoxSprites,
    SpriteSets::ConveyorBeltSprites,
    SpriteSets::WarningSprites,
    SpriteSets::GameOverTitleSprites,
    SpriteSets::TickBoxSprites,
    SpriteSets::BoxDownButtonSprites,
    SpriteSets::EndGameButtonSprites,
    SpriteSets::PauseButtonSprites,
    SpriteSets::PlayFromPracticeButtonSprites,
    SpriteSets::PauseResumeButtonSprites,
    SpriteSets::PauseMenuButtonSprites,
    SpriteSets::ContinueButtonSprites,
    SpriteSets::GiveUpButtonSprites,
    SpriteSets::GameOverPlayAgainSprites,
    SpriteSets::GameOverMenuSprites,
    SpriteSets::Arrow,
    SpriteSets::ChestFalling,
    SpriteSets::Clicking,
    SpriteSets::TitleShine,
    SpriteSets::TitleOutLine,
    SpriteSets::MenuPlaySprites,
    SpriteSets::MenuPracticeSprites,
    SpriteSets::MenuHowToPlaySprites,
    SpriteSets::MenuModeClassicSprites,
    SpriteSets::MenuModeMarathonSprites,
    SpriteSets::MenuMusicOnSprites,
    SpriteSets::MenuMusicOffSprites,
    SpriteSets::MenuSFXOnSprites,
    SpriteSets::MenuSFXOffSprites,
    SpriteSets::MenuRotationOnSprites,
    SpriteSets::MenuRotationOffSprites,
    SpriteSets::MenuLeaderboardSprites,
    SpriteSets::MenuInfoSprites,
    SpriteSets::MenuAchievementSprites,
    SpriteSets::MenuCosmeticSprites,
    SpriteSets::MenuCloseSprites,
    SpriteSets::CosmeticTileOnSprites,
    SpriteSets::CosmeticTileOffSprites,
    SpriteSets::CosmeticValueOnSprites,
    SpriteSets::CosmeticValueOffSprites,
    SpriteSets::CosmeticSpaceOnSprites,
    SpriteSets::CosmeticSpaceOffSprites,
    SpriteSets::MenuBackSprites,
    SpriteSets::MenuExitGameSprites,
    SpriteSets::LockSprites,
    SpriteSets::LeaderBoardBackSprites,
    SpriteSets::LeaderBoardClassicSprites,
    SpriteSets::LeaderBoardMarathonSprites,
    SpriteSets::LeaderBoardMyPositionSprites,
    SpriteSets::LeaderBoardUpTenSprites,
    SpriteSets::LeaderBoardUpOneSprites,
    SpriteSets::LeaderBoardDownOneSprites,
    SpriteSets::LeaderBoardDownTenSprites,
    SpriteSets::TestCount10,
    SpriteSets::TutorialBeginDrag,
    SpriteSets::TutorialDrag,
    SpriteSets::TutorialTap,
    SpriteSets::TutorialSecondTap,
};

inline constexpr std::array AllClips{
    Clips::UIFix,       Clips::UIClick,        Clips::ShapePickup, Clips::ShapeDrop,
    Clips::ShapeRotate, Clips::StarCollect,    Clips::MUSMainMenu, Clips::MUSHundredShapes,
    Clips::MUSStandard, Clips::MUSBuddiesMenu, Clips::MUSNitro,    Clips::TestTone440,
};

inline constexpr std::array AllClipSets{ClipSets::BoxCreation, ClipSets::BoxHit, ClipSets::BoxSmash, ClipSets::ToSort};

inline constexpr std::array AllTemplates{
    Templates::QuickSoundGO,
    Templates::MusicGO,
    Templates::ScreenTransitionerTwoGO,
    Templates::BaseGO,
    Templates::EmptySpaceGO,
    Templates::SingleBlockGO,
    Templates::PlayableShapeGO,
    Templates::SpecificShapeRotaterGO,
    Templates::ScoreTextGO,
    Templates::BigBoxGO,
    Templates::AchievementCompleteGO,
    Templates::ClassicScoreGO,
    Templates::ConveyorBeltGO,
    Templates::ConveyorBoxGO,
    Templates::BaseExplodePE,
    Templates::UpgradeTilePE,
    Templates::SingleTileLandPE,
    Templates::SingleTileMultiplierPE,
    Templates::BoxBurnPE,
    Templates::ConveyorBoxSmashPE,
    Templates::SpecialConveyorBoxPESkull,
    Templates::SpecialConveyorBoxPESilverStar,
    Templates::SpecialConveyorBoxPEGoldStar,
    Templates::WoodenSmashPE,
    Templates::SteelSmashPE,
    Templates::RedSmashPE,
    Templates::DiamondSmashPE,
    Templates::FixBannerGO,
    Templates::ClassicScreenTransitionGO,
    Templates::FizzyCircleGO,
    Templates::ActionParticleGO,
    Templates::LetsBoxOpener,
    Templates::LetsPE,
    Templates::BoxPE,
    Templates::ClosePE,
    Templates::PauseGO,
    Templates::PauseMenuGO,
    Templates::PlayFromPracticeGO,
    Templates::CollectAchievementStarPE,
    Templates::GameOverContinueMenuGO,
    Templates::GameOverScreenGO,
    Templates::GameOverGameModeGO,
    Templates::GameOverScoresGO,
    Templates::GameOverHintsGO,
    Templates::GameOverButtonSelectionGO,
    Templates::GameOverButtonGO,
    Templates::AchievementStarPE,
    Templates::HiScorePE,
    Templates::QuickMessageGO,
    Templates::ArrowGO,
    Templates::TutorialHandGO,
    Templates::BoxDownButtonGO,
    Templates::TitleGO,
    Templates::InfoBoxGO,
    Templates::TravelLevelGO,
    Templates::ScrollerGO,
    Templates::ClassicPlayButtonGO,
    Templates::ContinueGameButtonGO,
    Templates::ClassicTutorialButtonGO,
    Templates::HowToPlayButtonGO,
    Templates::ClassicAIChillButtonGO,
    Templates::GameModeButtonGO,
    Templates::MusicButtonGO,
    Templates::SFXButtonGO,
    Templates::RotationButtonGO,
    Templates::LeaderBoardButtonGO,
    Templates::InfoButtonGO,
    Templates::AchievementButtonGO,
    Templates::CosmeticMenuButtonGO,
    Templates::ExitAchievementMenuButtonGO,
    Templates::ExitCosmeticMenuButtonGO,
    Templates::ExitGameButtonGO,
    Templates::BackButtonGO,
    Templates::ClassicHiscoreGO,
    Templates::LockGO,
    Templates::CollectStarForMenuPE,
    Templates::CosmeticShowGO,
    Templates::AlterCosmeticButtonGO,
    Templates::AchievementMenuGO,
    Templates::AchievementStarGO,
    Templates::CollectStarPE,
    Templates::IndividualEntryGO,
    Templates::LeaderBoardBackButtonGO,
    Templates::CurrentHiscoreButtonGO,
    Templates::MyPositionButtonGO,
    Templates::MoveLeaderBoardButtonGO,
};

}  // namespace AssetNames
