// The start-up callback: runs once on the engine's loading thread while the main
// thread shows the loading screen.
#pragma once

void GameStartup();
