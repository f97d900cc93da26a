#pragma once

// The parts of the play room's staging. Each fills in its fields of the manager.

#include "play_room/common/room_staging.h"
#include "play_room/lobby/lobby_manager.h"
#include "play_room/lobby/lobby_orders.h"

constexpr float kLobbyWidth = 42;
/// A clear violet: a greyer one turns the cream walls muddy.
constexpr unsigned kLobbyDimColor = 0x40309a;

/// Walls, floor, furniture and the objects that lead to the activities.
void StageLobbyRoom(LobbyManager* manager);
/// The gauge, the buttons, the new baby's presentation and the album.
void StageLobbyProgress(LobbyManager* manager);
/// A cover over the whole view, with a round hole of that width at its node.
Spotlight* AddLobbyDim(Node* parent, float alpha, float hole = 0);
