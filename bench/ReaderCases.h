#pragma once

// Readers of text that comes from outside: each reads a generated text of a given size, and checks that it has read
// all of it. The results are milliseconds.

/// `GetQueryConditions` on a condition whose start tag carries `attributes` attributes besides its own.
double ReadWideQueryCondition(int attributes);
/// `GetQueryConditions` on a list of `conditions` conditions.
double ReadLongQueryConditions(int conditions);
/// The browser's `UserSettings`, whose root carries `attributes` attributes.
double ReadWideUserSettings(int attributes);
/// A store of `instances` instances, each with a list of three values.
double ReadLongStore(int instances);
/// A store of one instance whose list holds `values` values.
double ReadWideStore(int values);
/// A filter file whose one filter has `criteria` criteria.
double ReadLongFilter(int criteria);
/// A filter file whose one filter has `criteria` criteria, each on one of as many attributes of the one instance's own.
double ReadOwnFilter(int criteria);
/// A store of one instance with `attributes` attributes of its own.
double ReadOwnAttributes(int attributes);
/// A store of one entity with `attributes` attributes, and an instance that gives each a value.
double ReadWideEntity(int attributes);
/// `runs` instances that refer to one instance of an entity with as many attributes before the inverse.
double ReadReferencesToWideEntity(int runs);
/// `runs` instances that leave one instance's list of references for another's, in one call.
double MoveReferencesToAnother(int runs);
/// A store of `instances` instances, each with two texts of several hundred characters and of many lengths.
double ReadLongTexts(int instances);
/// A store of `entities` entities, with an instance of each.
double ReadManyEntities(int entities);
/// The same, while another store of as many entities, read before, is still open.
double ReadEntitiesBesideAnother(int entities);
/// `Refresh` of the same store from its file, which has changed since it was read.
double ReadEntitiesAgain(int entities);
/// A filter file with a filter for each of `entities` entities.
double ReadEntityFilters(int entities);
/// A store that names `properties` properties.
double ReadProperties(int properties);
/// The browser's `UserSettings`, whose open branches name `tests` instances by their names.
double ReadOpenBranches(int tests);
/// The registration tool's reader on a file whose data store's start tag carries `attributes` attributes besides its
/// name.
double ReadWideRegInfo(int attributes);
