#pragma once

// Heliocentric place of the five naked-eye planets: ecliptic longitude and latitude in
// degrees, radius vector in astronomical units. Longitudes lie in [0, 360).

namespace engine {

double MercuryHelioLongitude(double T);
double MercuryHelioLatitude(double T);
double MercuryRadiusVector(double T);

double VenusHelioLongitude(double T);
double VenusHelioLatitude(double T);
double VenusRadiusVector(double T);

double MarsHelioLongitude(double T);
double MarsHelioLatitude(double T);
double MarsRadiusVector(double T);

double JupiterHelioLongitude(double T);
double JupiterHelioLatitude(double T);
double JupiterRadiusVector(double T);

double SaturnHelioLongitude(double T);
double SaturnHelioLatitude(double T);
double SaturnRadiusVector(double T);

}  // namespace engine
