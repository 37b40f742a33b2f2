#pragma once
// Demo recording and playback: the list of buttons a recording takes, and the one recorder or
// player that may exist.
//
// A recording (`demo_recorder`) notes, in every begin step, the frame rate and the state of
// each listed button; stopping it stores the whole, with the random seed the recording began
// with, as Base64 text in DEMO_DATA (demo_data.h has the bytes). Playback (`demo_player`)
// seeds the random generator with the recorded seed and forces the recorded states as input
// overrides in every begin step, before any normal step of the frame reads a button. After the
// last frame, and while paused, the overrides stay as the last frame left them; stopping
// playback removes them. DEMO_DATA is saved to and loaded from the demo file of the current
// save slot like any flag type (Flag_Save(FLAG_DEMO), Flag_Load(FLAG_DEMO)).
//
// At most one recorder or one player exists, never both. Refusals return false and change
// nothing: the list is fixed while a recording runs, a button is listed once, and a button
// must fit the recording's one byte (0 to 255, at most 255 of them). The game never starts a
// demo by itself; demo_launch.h serves the command line.

namespace hm {

// Start-up and exit, called by the world: the input list starts (and ends) empty; true.
bool Demo_Init();
bool Demo_Uninit();

bool Demo_AddInput(int input);
bool Demo_RemoveInput(int input);
bool Demo_ClearInput();
// The button at `pos` (0-based) of the list, or -1.
int Demo_GetInput(int pos);
int Demo_GetInputNumber();

// Create the recorder (or the player) when neither exists.
bool Demo_StartRecording();
bool Demo_StartPlaying();
// Stopping a recording stores it in DEMO_DATA, replacing any earlier one; stopping playback
// removes its overrides. False when there is nothing to stop.
bool Demo_StopRecording();
bool Demo_StopPlaying();
bool Demo_PauseRecording();
bool Demo_PausePlaying();
bool Demo_ResumeRecording();
bool Demo_ResumePlaying();
bool Demo_IsRecording();
bool Demo_IsPlaying();
bool Demo_IsRecordingPaused();
bool Demo_IsPlayingPaused();

}  // namespace hm
