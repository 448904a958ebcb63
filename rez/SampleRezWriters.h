// The preview writers of the Rez layout dialogs: the application's sample resource written as
// 2.0 or 3.0 Rez text in memory with the options being edited.
#pragma once

// Gives the dialogs (app/prefs/SampleRez.h) the writers' maker.
void InitUSampleRez();
