// ReportSettingsPage: the main job's stage of the settings page, for a fresh player who has
// reached the home scene through the launch: the tool grid as the table lays it out, a sign-up
// and its gems, a rename accepted and a second one refused, and a change of language, which
// restarts through the launch scene back to "SC_Home" in that language. The caller runs it in a
// scratch data directory against a game server of its own; the display language is put back.
#pragma once

bool ReportSettingsPage();
