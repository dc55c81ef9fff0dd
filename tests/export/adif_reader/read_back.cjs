// Reads an ADIF file with adif-parser-ts and compares its header and every record, field by
// field, with the expected values of a JSON file; then reads it with tcadif's strict parser,
// which refuses a record without date, time, call, band and mode, a value of the wrong type
// or a character outside ASCII.
// Usage: node read_back.cjs FILE.ADI EXPECTED.json
'use strict';
const fs = require('fs');
const { AdifParser } = require('adif-parser-ts');
const { ADIF } = require('tcadif');

const [adiPath, expectedPath] = process.argv.slice(2);
if (!adiPath || !expectedPath) {
  console.error('usage: node read_back.cjs FILE.ADI EXPECTED.json');
  process.exit(2);
}

// The program writes Windows-1252 bytes; lengths count one per character. A node built
// without ICU lacks windows-1252: latin1 reads the letters of the test files the same.
function decode(bytes) {
  try {
    return new TextDecoder('windows-1252').decode(bytes);
  } catch (e) {
    return bytes.toString('latin1');
  }
}
const adi = decode(fs.readFileSync(adiPath));
const expected = JSON.parse(fs.readFileSync(expectedPath, 'utf8'));
const parsed = AdifParser.parseAdi(adi);

const faults = [];
function compare(where, actual, wanted) {
  const names = new Set([...Object.keys(actual || {}), ...Object.keys(wanted)]);
  for (const name of names) {
    const a = actual ? actual[name] : undefined;
    if (a !== wanted[name]) {
      faults.push(`${where} ${name}: read ${JSON.stringify(a)}, expected ${JSON.stringify(wanted[name])}`);
    }
  }
}

compare('header', parsed.header, expected.header);
const records = parsed.records || [];
if (records.length !== expected.records.length) {
  faults.push(`${records.length} records read, ${expected.records.length} expected`);
}
expected.records.forEach((wanted, i) => compare(`record ${i + 1}`, records[i], wanted));

try {
  const strict = ADIF.parse(adi).toObject();
  if (strict.qsos.length !== expected.records.length) {
    faults.push(`tcadif: ${strict.qsos.length} records read, ${expected.records.length} expected`);
  }
} catch (e) {
  faults.push(`tcadif refuses the file: ${e.message} ${e.field || ''} ${JSON.stringify(e.value)}`);
}

if (faults.length > 0) {
  console.error(`${adiPath}:\n  ${faults.join('\n  ')}`);
  process.exit(1);
}
console.log(`${adiPath}: header and ${records.length} records read back as expected, strictly too`);
