#pragma once
// The guarded-bridge battle's upward calls: the mode's HUD steps and the champions' death marks and
// revive count-downs, each reaching the open battle display (and doing nothing while none is open).
void VxInstallGuardianBridgeLinks();
