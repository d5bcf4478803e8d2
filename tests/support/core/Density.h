#pragma once

#include <QtGlobal>

// The device pixel ratio the test run was registered for (MARVOLET_TEST_DPR,
// 1 when unset), so that a run meant for a dense screen cannot pass on an
// ordinary one.
[[nodiscard]] qreal ExpectedDevicePixelRatio();

// The ratio of the art files the program must show at that density: the
// double-size ones at any ratio above 1.
[[nodiscard]] qreal ExpectedArtRatio();
