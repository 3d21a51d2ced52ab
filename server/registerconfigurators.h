#pragma once

// Makes every configurator of the SSH layer known to ConfiguratorBase::create.
// The program calls it once at start-up, tests in initTestCase; calling it
// again only registers the same makers anew.
void registerConfigurators();
