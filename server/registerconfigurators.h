#pragma once

// Makes every configurator of the SSH layer known to ConfiguratorBase::create,
// which the connection road (below this layer) uses. The program calls it once
// at start-up; tests call it in initTestCase.
void registerConfigurators();
