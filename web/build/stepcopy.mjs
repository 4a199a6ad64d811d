// Writes the copy of a program's file that the page steps through
// (instrument.js), for the build:
//
//   node stepcopy.mjs <file> <copy>
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { dirname } from 'node:path';
import { instrument } from '../site/step/instrument.js';

const [file, copy] = process.argv.slice(2);
mkdirSync(dirname(copy), { recursive: true });
writeFileSync(copy, instrument(readFileSync(file, 'utf8')).text);
