#pragma once
// Puts every screen and action that is built into the navigation hooks.
void register_screens();
