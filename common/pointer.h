#pragma once

// The program-wide pointer is one setting, not a stack: one RestorePointer
// undoes any number of ShowBusyPointer calls.

// Shows the hourglass over every window of the program.
void ShowBusyPointer();

// Lets every window and control show its own pointer again.
void RestorePointer();
