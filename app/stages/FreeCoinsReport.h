// ReportFreeCoinsAndGifts: the main job's stage of the small rewards, on a fresh save with a
// stepped server clock: the guided first claim, a server day's six free-coin claims with their
// waits, the level gifts ready at level 12, and the seeded gift code redeemed twice at the game
// server. Prints amounts, waits, balances and the refusal. It starts the save store afresh: the
// caller runs it in a scratch data directory and puts the player's save and services back.
#pragma once

bool ReportFreeCoinsAndGifts();
